#include "harness_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>

#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "data/raf/results_file_internals.h"
#include "data/work_array_store.h"
#include "driver/main_routine.h"
#include "driver/startup_defaults.h"
#include "input/control_parameters.h"
#include "input/identifier_vocabulary.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto::fuzz {

namespace {

constexpr int kWords = 400000;  // integer words of the work array
constexpr int kMstruWords = 6010;
constexpr int kDeckUnit = 31;

std::ostringstream& terminal_sink() {
  static std::ostringstream s;
  return s;
}

[[noreturn]] void throw_stop(int code) { throw DesignedStop{code}; }

// The folder of the process's files, removed when the process ends (a
// campaign in fork mode starts a process for every job). Kept on the heap
// so that it outlives the static objects destroyed before the removal.
const std::filesystem::path* folder_to_remove = nullptr;

void remove_work_folder() {
  std::error_code ec;
  if (folder_to_remove != nullptr) std::filesystem::remove_all(*folder_to_remove, ec);
}

}  // namespace

const std::string& work_folder() {
  static const std::string dir = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path d = base / ("zanto_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    folder_to_remove = new std::filesystem::path(d);
    std::atexit(remove_work_folder);
    return d.string();
  }();
  return dir;
}

std::int32_t* Run::mstru() { return iwa() + arpnts().MSTRU - 1; }

std::string write_input(const std::uint8_t* data, std::size_t size, const char* name) {
  const std::string file = work_folder() + "/" + name;
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

void install_stop_hook() { set_stop_hook(throw_stop); }

void fresh_records() {
  units_close_all();
  set_unopened_prefix(work_folder() + "/stray");
  process_records() = ProcessRecords{};
  input_phase_tables() = InputPhaseTables{};
  arpnts() = ArrayStartIndexes{};
  raf_library() = RafLibrary{};
  ctrpar_new_run();
  rdinpf_new_run();
}

Run& start_up() {
  static std::unique_ptr<Run> run;
  fresh_records();
  terminal_sink().str("");
  set_terminal_streams(nullptr, &terminal_sink(), &terminal_sink());
  OpenSpec print;
  print.file = work_folder() + "/print.out";
  unit_open(kUnitPrint, print);

  if (!run) run = std::make_unique<Run>();
  Run& r = *run;
  r.mem.assign(kWords / 2, 0.0);
  r.tables = InputPhaseTables{};
  std::int32_t* w = r.iwa();
  ArrayStartIndexes& rec = arpnts();
  std::int32_t err = 0;
  DMSOPN_32(w, kWords, -1000, 0, kUnitPrint, err);
  ARINIT(w, kArrayCatalogue, 8, MXNAMS, 0, kUnitPrint, err);
  ARPOIN(w, "NUMRAF", rec.NUMRAF, kUnitPrint, err);
  ARPOIN(w, "KEYRAF", rec.KEYRAF, kUnitPrint, err);
  ARBOOK(w, "MSTRU", rec.MSTRU, kMstruWords, "CTRL", "IN", kUnitPrint, err);
  ARBOOK(w, "ICTEXT", rec.ICTEXT, 5120, "CTRL", "IN", kUnitPrint, err);
  std::int32_t icrpre = 0, icfile = 0, xwl = 0;
  ARBOOK(w, "ICRPRE", icrpre, 256, "STRU", "IN", kUnitPrint, err);
  ARBOOK(w, "ICFILE", icfile, 2560, "STRU", "IN", kUnitPrint, err);
  ARBOOK(w, "XWL", xwl, 20000, "STRU", "DP", kUnitPrint, err);
  int serr = 0;
  STROPN(r.mstru(), kMstruWords, 1, 1, kUnitPrint, serr);
  InputPhaseTables& t = r.tables;
  SETDEF(w, r.rwa(), NUMIDS(), kFileTableSize, kHeadingLinesCleared, kLongTextCount,
         t.occurrences, t.first_positions, t.last_positions, t.file_units, t.wide_text, t.UNIEXT,
         t.long_texts, t.heading_lines, t.file_names, t.short_text);
  r.store_start = DMSINF(w, 4) / 2 + 2;
  r.next = r.store_start;
  r.mem[static_cast<std::size_t>(r.store_start - 1)] = 0.0;
  r.mem[static_cast<std::size_t>(r.store_start)] = 0.0;
  return r;
}

int read_deck(Run& run, const std::string& file) {
  OpenSpec s;
  s.file = file;
  s.status = OpenStatus::Old;
  if (unit_open(kDeckUnit, s) != 0) return -1;
  int nlines = 0, err = 0;
  InputPhaseTables& t = run.tables;
  RDINPF("deck.fem", t.occurrences.data(), t.first_positions.data(), t.last_positions.data(),
         run.next, std::span<double>(run.mem.data(), run.mem.size()), 1, nlines, 0, kUnitPrint,
         kDeckUnit, err);
  unit_close(kDeckUnit);
  return err;
}

void finish() {
  units_close_all();
  set_terminal_streams(nullptr, nullptr, nullptr);
  terminal_sink().str("");
}

void run_main_routine(const std::string& control_name, std::int32_t words) {
  fresh_records();
  reset_main_routine_phases();
  main_routine_state() = MainRoutineState{};
  static std::vector<double> mem;
  mem.assign(static_cast<std::size_t>(words) / 2, 0.0);
  std::istringstream answers(control_name + "\nstructure\n\nrun\n");
  std::ostringstream terminal;
  set_terminal_streams(&answers, &terminal, &terminal);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(work_folder());
  run_catching_stops([&] {
    std::int32_t iopt = 0;
    ZANTO(reinterpret_cast<std::int32_t*>(mem.data()), mem.data(), words, iopt);
  });
  std::filesystem::current_path(old);
  std::int32_t err = 0;
  RAFCLS(10, err);
  fresh_records();
  main_routine_state() = MainRoutineState{};
  finish();
}

}  // namespace zanto::fuzz
