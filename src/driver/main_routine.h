// The main analysis routine ZANTO: one whole analysis inside the work array
// that the command-line entry allocated. Its first half, here, opens the
// work array as a store of named arrays, books the control arrays, opens the
// named-parameter store MSTRU, takes the start-up defaults and the memory
// split of the read-in, runs the input phase and then either the preparation
// of a new analysis (sizing, allocation, input processing, data generation)
// or the recovery of a stored one (restart), the phases common to both, and
// the switch of unit numbers before the analysis loop (analysis_loop.h).
//
// A phase that fails is reported through the common reporter with the
// phase's eight-character name ("Error return from routine  -" name "-") and
// the run ends with status -200 through the end-of-run sequence. A failure
// of a work-array or parameter service goes to the end-of-run sequence with
// the service's status and no message of the routine's own (the service has
// printed its own).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "driver/analysis_loop.h"
#include "driver/main_routine_state.h"

namespace zanto {

// Runs the analysis and returns its status (0 success, negative failure).
// iopt is the run option:
//   6..99 (capped at 99 above): the permanent share of the work array during
//         read-in in percent (scratch 100 - iopt); a box on the terminal says so
//   0 or negative: share 90 %; -1 also ends the run after one pass of the loop
//   1..5: continue a run that an earlier call in this process started and left
//         in the loop, in the same work array (1: one more pass); refused
//         with a message on the terminal and status -1 when there is none
// The loop writes 2 into iopt when the load history ends normally.
std::int32_t ZANTO(std::int32_t* iwa, double* rwa, std::int32_t nwiwa, std::int32_t& iopt);

// ---- Phase entry points ---------------------------------------------------------
//
// The phase routines that ZANTO calls, one pointer each: the input phase,
// the sizing, allocation and pointer check, and the routines of other
// subsystems (the services of the work array and of the parameter store are
// called directly). The process-wide table starts with the real routines; a
// test replaces single entries with doubles to watch the phase order or to
// make one phase fail, and puts the real routines back afterwards with
// reset_main_routine_phases(). The program itself never changes the table.
struct MainRoutinePhases {
  // Input phase (see driver/input_phase.h for the arguments).
  void (*INPUT)(int& nlines, std::span<const std::string> uniext, std::int32_t* mstru,
                std::int32_t* icrpre, std::string_view release, std::string_view version,
                std::int32_t* nocc, std::int32_t* ifirst, std::int32_t* ilast,
                std::span<std::int32_t> file_units, std::span<std::string> heading_lines,
                std::span<std::string> file_names, int& irest1, int& irest2,
                std::string_view text48, std::span<double> rwa, int read_start, int& read_end,
                int lpudmp, double* surfplot, int& ierr);
  // Texts of the run and names of the global results, into ICTEXT and ICGRES.
  void (*STOTXT)(std::int32_t* ictext, int nhead, int nfile,
                 std::span<const std::string> heading_lines,
                 std::span<const std::string> file_names, std::string_view version,
                 std::string_view release, int lpu, int& ierr);
  void (*STGRES)(std::int32_t* icgres, int mxglpr, int icobflag, int iiceflag, int ibimflag,
                 int lpu, int& ierr);
  // New analysis.
  void (*PROPAR)(std::int32_t* nocc, std::int32_t* ifirst, std::int32_t* ilast, std::int32_t* mstru,
                 std::int32_t* iwa, double* rwa, int ipos, int& ierr);
  void (*NEWMAN)(std::int32_t* iwa, double* rwa, const std::int32_t* nocc, std::int32_t mode,
                 std::int32_t& ierr);
  void (*INPPRO)(std::int32_t* iwa, double* rwa, std::int32_t* ifirst, std::int32_t* ilast,
                 std::int32_t* nocc, int ipos, int& ierr);
  void (*ITSKDF)(std::int32_t* mstru, int lpu, int& ierr);
  void (*OPRFIL)(std::int32_t* ictext, std::string_view suffix, int unit, int& ierr);
  void (*ZERORA)(std::int32_t* iwa, double* rwa, int first, int last);
  void (*DTGEND)(std::int32_t* iwa, double* rwa, int& ierr);
  // Restart.
  void (*RECSTR)(std::int32_t* iwa, double* rwa, std::span<std::string> heading_lines,
                 std::span<std::string> file_names, std::span<std::string> long_texts,
                 std::int32_t* nocc, int nhead, int nfile, int ntext, int& ierr);
  void (*INPRES)(std::int32_t* iwa, double* rwa, std::int32_t* ifirst, std::int32_t* ilast,
                 int irest1, int irest2, int& ierr);
  void (*RECRES)(std::int32_t* iwa, double* rwa, int irest1, int irest2, double& sp, double& e1,
                 double& determinant, int& event_value, int& event_code, int& loop_word,
                 int& bad_steps, int& ierr);
  // The cut of the results file back to the restart row, once the restart
  // is accepted.
  void (*RECCUT)(std::int32_t* iwa, double* rwa, int& ierr);
  // Pointer check after every phase that books, moves or releases arrays.
  void (*SETPTR)(std::int32_t* iwa, std::int32_t lpu, std::int32_t& ierr);
  // Maximum-load searches and the load-case arrays.
  void (*WAVMAX)(std::int32_t* iwa, double* rwa, int nldcs, int lpu, int& ierr);
  void (*WindMax00)(std::int32_t* iwa, double* rwa, int nldcs, int lpu, int& ierr);
  void (*IceMax00)(std::int32_t* iwa, double* rwa, int nldcs, int lpu, int& ierr);
  void (*Inp_2050)(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
  // Data generation before the loop, the print of the input, the stored model.
  void (*DTGENI)(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
  void (*DTGENR)(std::int32_t* iwa, double* rwa, int& ierr);
  void (*PRIINP)(std::int32_t* iwa, double* rwa, int lpu, int nlines, int irest1, int irest2,
                 std::span<const std::string> heading_lines, std::int32_t* nocc, int& ierr);
  void (*STOSTR)(std::int32_t* iwa, double* rwa, std::span<const std::string> heading_lines,
                 std::span<const std::string> file_names, std::span<std::string> long_texts,
                 int nhead, int nfile, int ntext, std::string_view text48, int& ierr);
  // Substructure-only run.
  void (*SUBSTR)(std::int32_t* iwa, double* rwa, int& ierr);
  // The loop, the end banners and the end-of-run sequence.
  std::int32_t (*analysis_loop)(std::int32_t* iwa, double* rwa, std::int32_t& iopt,
                                MainRoutineState& state, LoopEntry entry);
};

// The process-wide table.
MainRoutinePhases& main_routine_phases();
// Puts the real routines back into every entry.
void reset_main_routine_phases();

// A phase failure: state.IERR := -200, the phase name is recorded and
// reported through the common reporter on the print unit of the state.
// Does not run the end-of-run sequence.
void report_phase_failure(MainRoutineState& state, std::string_view phase);

}  // namespace zanto
