// The state that the main analysis routine ZANTO keeps for the whole process:
// what its start-up and preparation phases leave for the analysis loop, and
// the pass state of the loop itself. One plain record with one owner
// (main_routine_state()); the start-up writes the first group, the loop and
// its step computations the second. A second call of ZANTO in the same
// process finds the record as the first call left it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/units.h"

namespace zanto {

struct MainRoutineState {
  // ---- Status and identity of the run ----------------------------------------
  std::int32_t IERR = 0;  // status of the work-array and parameter services; -200
                          // after a phase failure; returned at the end
  std::int32_t IRET = 0;  // status returned by the phase routines
  std::string failing_phase = std::string(8, ' ');  // name of the phase that failed (8 characters)
  std::string version = "1-0";                      // program version (3 characters)
  std::string release = "16-12-26";                 // release date (8 characters)
  std::int32_t lpu = kUnitPrint;  // print unit of the work-array and parameter services

  // ---- Work array ---------------------------------------------------------
  std::int32_t NIWORK = 0;      // size of the work array in 4-byte words
  std::int32_t real_words = 0;  // NIWORK / 2: the number of 8-byte reals
  std::int32_t read_start = 0;  // real word where the read-in store begins (S)
  std::int32_t read_end = 0;    // real word where the read-in store ends
  std::int32_t read_share = 0;  // permanent share of the work array during read-in, percent

  // ---- What the input phase hands on --------------------------------------------
  std::int32_t nlines = 0;            // number of input lines stored
  std::int32_t irest1 = 0;            // first value of the restart request
  std::int32_t irest2 = 0;            // second value of the restart request
  std::array<double, 20> surfplot{};  // surface-plot list of the control input
  // Completion-banner text: the first 15 characters of the fourth heading
  // line, and its length without trailing blanks (0 when blank).
  std::string completion_text;
  std::int32_t completion_length = 0;

  // ---- Start indexes of the control arrays (0 until booked) ------------------------
  // MSTRU, ICTEXT, NUMRAF and KEYRAF are kept in the start-index record
  // arpnts(); the others here. XWL is a position in the real view, the others
  // in the integer view.
  std::int32_t ICRPRE = 0;
  std::int32_t ICFILE = 0;
  std::int32_t XWL = 0;
  std::int32_t ICGRES = 0;
  std::int32_t MHINLIM = 0;

  // ---- Switches fetched once from MSTRU after the input processing --------
  // (for a restart, from the recalled store) and used by the loop.
  std::int32_t ITLOCO = 0;
  std::int32_t NDYNRES = 0;
  std::int32_t IWRUPC = 0;
  std::int32_t JNTCLASS = 0;
  std::int32_t INI_TIME = 0;
  std::int32_t IHYDMASS = 0;
  std::int32_t IBUCMODE = 0;
  std::int32_t LPUJNTCL = 0;
  std::int32_t nCFDSect = 0;
  std::int32_t isysDamp = 0;
  std::int32_t iDampSW = 0;
  std::int32_t NwElDamp = 0;
  std::int32_t iRLFCalc = 0;
  std::int32_t iWriStru = 0;
  std::int32_t nSleepDf = 0;
  std::int32_t iChkRott = 0;
  std::int32_t nUsrTerm = 0;
  std::int32_t NwMpSpDi = 0;
  std::int32_t nFdiNod = 0;
  std::int32_t nHingLim = 0;
  double ARCLIM = 0.0;

  // ---- Pass state of the analysis loop -------------------------------------------
  // The step number. It counts the steps run (advanced once per pass, 0
  // before the first step, restored by a restart).
  std::int32_t ITOTST = 0;
  std::int32_t pass_counter = 0;          // passes since the unit switch
  std::int32_t ITER = 0;                  // iteration number within the step
  std::int32_t saved_itmax = 0;           // ITMAX as it stood at the unit switch
  bool element_damping_pending = false;   // set by the preparation of a new analysis
  std::int32_t element_damping_copy = 0;  // 1 for the first pass with element damping
  bool one_pass = false;                  // run option 1 or -1: return after one pass
  bool damping_flag = false;              // Rayleigh factors put into the store
  bool rotation_check = false;            // out-of-range check of the solution vectors
  std::int32_t load_control_entry = 0;    // current entry of the load-control table
  std::int32_t load_control_mode = 0;     // load-control mode word of the current entry
  std::int32_t loop_state_word = 0;       // further word of the loop state (restored by a restart)
  double Wi = 0.0;                        // accumulated energy measure

  // Step quantities kept between steps (stored with each step and recalled
  // by a restart).
  double Sp = 0.0;           // current stiffness parameter
  double E1 = 0.0;           // reference energy measure
  double determinant = 0.0;  // latest determinant value of the solver
  // Load scales of the run so far: the largest load of the accepted steps,
  // against which the equilibrium test judges an unbalance, and the largest
  // load scale of the reaction checks. A restart carries them on.
  double run_load_scale = 0.0;
  double run_balance_scale = 0.0;
  // The time of a cut time step left, which the next time step takes (0:
  // none). A restart carries it on, so that the continued run comes back to
  // the time grid as the run did.
  double time_step_rest = 0.0;
  // The run-away count of a dynamic run: the displacement of the farthest
  // node at the last accepted time step, and the time steps in a row in
  // which it has grown while plastic sections are active. A restart
  // carries them on, so that a collapse under way at the restart is found
  // at the same step as in the run.
  double runaway_displacement = 0.0;
  std::int32_t runaway_steps = 0;

  // ---- Resumption ---------------------------------------------------------------
  // Set when a call has done the whole start-up and entered the loop; run
  // options 1 to 5 continue only such a run, in the same work array.
  bool loop_ready = false;
  const std::int32_t* loop_work_array = nullptr;
};

// The one process-wide record.
MainRoutineState& main_routine_state();

}  // namespace zanto
