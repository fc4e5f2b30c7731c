// The step and iteration words that the analysis loop shares with the
// phases of a step and with the elements (the classic beam reads LDCONT):
// one process-wide record, so that reading them needs nothing of the loop.
// It is the step-state record STPCOM of the process-wide records
// (process_records.h), which start-up gives its initial values.
//
// The control switches that the step phases read keep their names in
// SWTCOM (process_records.h): the spring-back limit of the current stiffness
// is SPBCST, the post-collapse step limit NPCSTP, the determinant-sign test
// IDETSW, the unloading repeats MXUNLR, the unloading-failure option IUNFAL,
// the one-surface model ISURF1, the accuracy of the interaction surface
// EPSSUR, the shape function ISHAPE and its load level SHFLEV, and the
// post-collapse parameters PCOLP2 and PCOLP3.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"

namespace zanto {

// ---- Step and iteration words -----------------------------------------------------
//
// The words of the current step that the loop and the phases of the step
// (load-step set-up, iteration control, updates, storing and printing) read
// and write: load level, direction factor, energy and stiffness measures,
// solver results, the position in the load-control table, and the iteration
// switches of the control input. One process-wide record,
// step_iteration_state(); the phases that set the position in the
// load-control table (LDCOMB) and the iteration switches (the iteration input)
// write it, the loop reads and advances it.
struct StepIterationState {
  // ---- Step words ----------------------------------------------------------------
  double CURLOD = 0.0;  // current load level (lambda)
  double PRVLOD = 0.0;  // load level before the last increment
  double dRMin = 0.0;   // direction factor of the increment (sign: loading direction)
  double DRMLIM = 0.0;  // factor taken when the unloading repeats are exhausted
  double DETERM = 0.0;  // latest determinant value of the solver (log10 |det|)
  double DETOLD = 0.0;  // DETERM before the last factorisation
  // (The solver's accuracy value, stored with each step, is kept as
  // MainRoutineState::determinant.)
  double CTLDEF = 0.0;  // displacement measure: |DUI| / NEQ of the last step
  double CTLOLD = 0.0;  // CTLDEF of the step before
  double DWEXT = 0.0;   // energy measure E of the latest solution; external work of the step
  double TIME = 0.0;    // analysis time
  double TDELTA = 0.0;  // time increment of the step
  double CDISP1 = 0.0;  // control displacement of the first step of the combination
  double DINRM1 = 0.0;  // displacement-increment norm of the first step of the combination
  double LONRM1 = 0.0;  // load-increment norm of the first step of the combination
  double ARCFAC = 0.0;  // last arc-length correction factor
  double ARCRED = 0.0;  // accumulated iteration scale of the step (0 at its start)
  double DRMIN0 = 1.0;  // load scale s of the step (1 at its start)
  double LOTEST = 0.0;  // load norm of the last iteration
  double DITEST = 0.0;  // equilibrium (displacement) norm of the last iteration
  double C0ALFA1 = 0.0;  // Rayleigh factor of the mass
  double C0ALFA2 = 0.0;  // Rayleigh factor of the stiffness
  std::int32_t ITKDS = 0;   // negative pivots of the latest factorisation
  std::int32_t ITKDSO = 0;  // ITKDS before the last factorisation
  // Negative pivots that the latest stiffness assembly eliminated inside
  // the elements (the midspan nodes of the classic beams): they belong to
  // the structure's equations as much as those the solver meets, and join
  // ITKDS after each factorisation.
  std::int32_t internal_negative_pivots = 0;
  std::int32_t ILCOMB = 0;  // load combination of the current load-control entry
  std::int32_t ICSTEP = 0;  // step within the load combination
  std::int32_t ILDENT = 0;  // current entry of the load-control table (0 before the first)
  std::int32_t IESTEP = 0;  // entry counter: step within the current load-control entry
  std::int32_t LDCONT = 0;  // 1 while the load history has a further step, else 0
  std::int32_t NSTLIM = 0;  // step limit of the current load-control entry (999999999: none)
  std::int32_t NEV = 0;     // number of events of the current step in MEVENT
  // Room of the event list MEVENT in entries (three words each); the
  // driver sets it at the start of every step. No append goes beyond it.
  std::int32_t NEVMAX = 0;
  std::int32_t ISOLVR = 0;  // equation solver: 1 skyline, 2 sparse
  std::int32_t IEIGV1 = 0;  // first value of the eigenvalue/bifurcation request
  std::int32_t IEIGV2 = 0;  // second value of the eigenvalue/bifurcation request
  // Pivot-print counters of the solver; positive after a factorisation whose
  // pivots are to be printed.
  std::int32_t pivot_print[2] = {0, 0};
  // Restart indicator: 1 after a restart, 2 once the step print has shown
  // the rows of the steps before it (time schedule).
  std::int32_t restart_indicator = 0;

  // ---- Iteration switches of the control input ------------------------------------
  double EPSIT = sp(0.0001);  // convergence tolerance of the equilibrium norm
  double CMIN = 0.0;          // current stiffness above which loading is stable
  double CNEG = -2.0;         // current stiffness below which unloading is unstable
  double CMINEG = 0.0;        // current stiffness below which the structure unloads
  std::int32_t NITSTF = 1;    // stiffness-update interval (at least 1)
  std::int32_t IARCBC = 1;    // arc-length correction during the iterations
  // Time integration of a dynamic run (the dynamic-parameter input sets them).
  double ALPHA = -0.1;        // numerical dissipation
  double BETA = 0.3025;       // integration constants
  double GAMMA = 0.6;
  double XLUMPM = 0.01;       // rotational mass factor of the lumped mass
  std::int32_t IMASSW = 1;    // mass approach: 1 lumped, 2 consistent

  // ---- Loop values of the main routine -----------------------------------------------
  double load_increment = 0.0;   // the step's load increment (first real of the entry)
  double Sp0 = 0.0;              // current stiffness parameter at iteration 0
  double applied_factor = 0.0;   // f: dRMin of iteration 0, applied to the step
  double max_load_level = 0.0;   // largest load level reached in load control
  double impact_term1 = 0.0;     // impact energy terms of the latest solution
  double impact_term2 = 0.0;
  double impact_energy = 0.0;    // accumulated impact energy
  // True unbalance of the last updated state of a static step that keeps
  // its starting state: the norm of the applied loads less the internal
  // forces (in force units).
  double true_unbalance = 0.0;
  std::int32_t ITFLAG = 0;       // iteration result code of Iter_Control
  std::int32_t ITERSKIP = 0;     // iteration-skip value of the pass
  std::int32_t IEVCOD = 0;       // code of the event that governed the step scaling (0: none)
  std::int32_t IEVELM = 0;       // element or node of that event
  std::int32_t NPCCNT = 0;       // consecutive static steps judged unstable
  std::int32_t impact_equation = 0;  // first equation of the impacted node (0: none)
  std::int32_t impact_node = 0;
  std::int32_t events_shown = 0;     // event count shown in the results line
  // A static run that keeps the state of each step: a change of the
  // current-stiffness region (or of the count of negative pivots) during
  // the iterations does not end them, since a step that does not reach
  // equilibrium is taken again with a smaller increment instead of kept.
  bool iterate_through_region_changes = false;
  // The fraction of its increment that the current attempt of a static
  // step takes: 1, or the factor of a step taken again with a smaller
  // increment. Elements whose forces decay step by step (a fractured
  // spring) release that much of a step's decay in the attempt.
  double step_fraction = 1.0;
  // Elements (their external numbers, sorted) whose plastic positions the
  // elastic-unloading pass does not release in this attempt of a static
  // step: in an attempt before, the step released them in its first
  // solution and its iterations made them plastic again.
  std::vector<std::int32_t> releases_held;
  // Words of the global results record (row LSTSTO belongs to the step).
  std::int32_t IRUNNO = 0;  // run counter of the results file (history row IRUNNO + 1)
  std::int32_t NELXTR = 0;  // elements holding a row of extra results
  std::int32_t LSTSTO = 0;  // row of the global results record that the step fills
  double RUNTIM = 0.0;      // elapsed time of the run in seconds (a 4-byte real)
  double Wi = 0.0;          // energy absorbed, as the main routine keeps it
  // Cause of the last step judged unstable (for the collapse banners).
  bool last_unstable_negative_energy = false;
  bool last_unstable_not_positive_definite = false;
  // Name of the phase recorded last (8 characters); a failing phase without a
  // name of its own is reported with it.
  std::string recorded_phase = std::string(8, ' ');
};

// The one process-wide record: the STPCOM member of process_records().
StepIterationState& step_iteration_state();

// The REXTRA cursor of the step state: the end of the extra records in use
// (the real index of the next free record), which the element update
// advances by MXELRX for each element that receives a midspan node. The
// model-array allocation (NEWMAN) sets it after each group.
std::int32_t& rextra_cursor();

}  // namespace zanto
