// What the fuzz harnesses share: the work array laid out as start-up leaves
// it, the input written to a file and read into the input-record store, the
// print file, and the program's designed stops caught instead of ending the
// process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "input/input_record_store.h"

namespace zanto::fuzz {

// The work array and the tables of the input phase for one input.
struct Run {
  std::vector<double> mem;  // the work array, as reals
  InputPhaseTables tables;
  int store_start = 0;      // position of the first stored record
  int next = 0;             // where the next record is stored
  std::int32_t* iwa() { return reinterpret_cast<std::int32_t*>(mem.data()); }
  double* rwa() { return mem.data(); }
  std::int32_t* mstru();
};

// A folder of the process's own for its files; made once.
const std::string& work_folder();
// Writes the bytes to a file of the work folder and returns its name.
std::string write_input(const std::uint8_t* data, std::size_t size, const char* name);

// Closes every unit and resets the process-wide records of a run, as at the
// start of the process; units never opened write to the work folder.
void fresh_records();
// Resets the process-wide records, opens the print file (unit 17) anew and
// lays out the work array and the parameter store as start-up does.
Run& start_up();
// Reads the file into the input-record store; the status of RDINPF.
int read_deck(Run& run, const std::string& file);
// Closes every unit and restores the terminal streams.
void finish();

// One whole run of the main routine in the work folder, with a work array of
// `words` integer words, the control file `control_name` and the structure
// file "structure" answered at the file prompts. Designed stops are caught;
// the results file is closed after the run, so that the next run finds it as
// written, and the process-wide records are reset.
void run_main_routine(const std::string& control_name, std::int32_t words);

// Runs `body` and catches a designed stop (stop_run) of the program.
// Returns true when the body ran to its end.
template <class Body>
bool run_catching_stops(Body&& body);

struct DesignedStop {
  int code;
};
void install_stop_hook();

template <class Body>
bool run_catching_stops(Body&& body) {
  install_stop_hook();
  try {
    body();
  } catch (const DesignedStop&) {
    return false;
  }
  return true;
}

}  // namespace zanto::fuzz

// The targets: each takes one input and returns 0.
int zanto_fuzz_deck_reader(const std::uint8_t* data, std::size_t size);
int zanto_fuzz_control_parameters(const std::uint8_t* data, std::size_t size);
int zanto_fuzz_sizing_pass(const std::uint8_t* data, std::size_t size);
int zanto_fuzz_results_file(const std::uint8_t* data, std::size_t size);
int zanto_fuzz_restart_file(const std::uint8_t* data, std::size_t size);
int zanto_fuzz_whole_run(const std::uint8_t* data, std::size_t size);
int zanto_fuzz_controller_command_file(const std::uint8_t* data, std::size_t size);
int zanto_fuzz_dyn_file(const std::uint8_t* data, std::size_t size);
int zanto_fuzz_soil_file(const std::uint8_t* data, std::size_t size);
