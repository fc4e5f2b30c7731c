// Step and iteration computations of the analysis loop: the arithmetic the
// main routine does itself inside a load step (which iterations reassemble
// the stiffness, the energy measure of a solution, the reference energy, the
// current stiffness parameter, the direction of the load increment, the load
// level update, the energies of a finished step and the judgement whether
// the step was stable), and the step and iteration words that the loop
// shares with the phases of the step.
#pragma once

#include <cstdint>
#include <string>

#include "data/views.h"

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
  std::int32_t ILCOMB = 0;  // load combination of the current load-control entry
  std::int32_t ICSTEP = 0;  // step within the load combination
  std::int32_t ILDENT = 0;  // current entry of the load-control table (0 before the first)
  std::int32_t IESTEP = 0;  // entry counter: step within the current load-control entry
  std::int32_t LDCONT = 0;  // 1 while the load history has a further step, else 0
  // Pivot-print counters of the solver; positive after a factorisation whose
  // pivots are to be printed.
  std::int32_t pivot_print[2] = {0, 0};

  // ---- Iteration switches of the control input ------------------------------------
  double EPSIT = sp(0.0001);  // convergence tolerance of the equilibrium norm
  double CMIN = 0.0;          // current stiffness above which loading is stable
  double CNEG = -2.0;         // current stiffness below which unloading is unstable
  double CMINEG = 0.0;        // current stiffness below which the structure unloads
  std::int32_t NITSTF = 1;    // stiffness-update interval (at least 1)
  std::int32_t IARCBC = 1;    // arc-length correction during the iterations

  // ---- Loop values of the main routine -----------------------------------------------
  double load_increment = 0.0;   // the step's load increment (first real of the entry)
  double Sp0 = 0.0;              // current stiffness parameter at iteration 0
  double applied_factor = 0.0;   // f: dRMin of iteration 0, applied to the step
  double max_load_level = 0.0;   // largest load level reached in load control
  double impact_term1 = 0.0;     // impact energy terms of the latest solution
  double impact_term2 = 0.0;
  double impact_energy = 0.0;    // accumulated impact energy
  std::int32_t ITFLAG = 0;       // iteration result code of Iter_Control
  std::int32_t ITERSKIP = 0;     // iteration-skip value of the pass
  std::int32_t impact_equation = 0;  // first equation of the impacted node (0: none)
  std::int32_t impact_node = 0;
  std::int32_t events_shown = 0;     // event count shown in the results line
  // Cause of the last step judged unstable (for the collapse banners).
  bool last_unstable_negative_energy = false;
  bool last_unstable_not_positive_definite = false;
  // Name of the phase recorded last (8 characters); a failing phase without a
  // name of its own is reported with it.
  std::string recorded_phase = std::string(8, ' ');
};

// The one process-wide record.
StepIterationState& step_iteration_state();

// ---- Computations --------------------------------------------------------------------

// True when iteration `iter` reassembles the stiffness: iter modulo the
// update interval is 0 (an interval below 1 counts as 1), so iteration 0
// always reassembles.
bool reassembles_stiffness(int iter, int interval);

// Energy measure E of a solution over n equations: at iteration 0
// 0.5 * (dr . dr2) (the solved increment against its load vector); at later
// iterations 0.5 * (rditry . rloinc) / s^2 (the reference load solved with
// the current stiffness, s the load scale of the step).
double solution_energy(int iter, const double* dr, const double* dr2, const double* rditry,
                       const double* rloinc, double s, int n);

// True when the reference energy is taken afresh at this solution: when
// NEWSTR is 1 (which it then clears), or at the first step of a load
// combination whose load level is still below 1e-20 in magnitude.
bool takes_reference_energy(std::int32_t& newstr, int icstep, double curlod);

// The reference energy E1 := E / dlam^2; e1 is kept when dlam is 0.
double reference_energy(double e, double dlam, double e1);

// Current stiffness parameter Sp: 1.0 in a dynamic run or when |E| <= 1e-20;
// otherwise dlam^2 * E1 / E.
double current_stiffness(bool dynamic, double e, double e1, double dlam);

// Direction factor dRMin of the increment before the iteration control.
//   iter     iteration number; dynamic  a dynamic run
//   z        false in a step under temperature load control (ITLOCO > 0 and
//            the load-control mode word 1)
//   nneg     negative pivots of the latest factorisation
//   idetsw   determinant switch; sp, spbcst  Sp and its upper limit
//   stpsgn   the determinant-sign test for idetsw and nneg (-1 unstable)
// insert_small_step: at iteration 0 of such a temperature step with negative
// pivots (idetsw nonzero) or Sp <= 0 a small load-control step is to be
// inserted and the step closed.
struct DirectionFactor {
  double drmin = 1.0;
  bool insert_small_step = false;
};
DirectionFactor direction_factor(int iter, bool dynamic, bool z, int nneg, int idetsw, double sp,
                                 double spbcst, int stpsgn);

// dRMin after the elastic-unloading repeats are exhausted: the give-up
// factor with the sign of dRMin (+ for 0).
double unloading_give_up(double drmlim, double drmin);

// Load level update of iteration 0 with the applied factor f: prvlod :=
// curlod; curlod += f * dlam; e *= f^2; the impact terms by f^2 and |f|.
void apply_load_increment(double f, double dlam, double& curlod, double& prvlod, double& e,
                          double& impact1, double& impact2);

// Energies of a finished step over n equations.
//   itmax    iteration limit (0: pure incremental stepping)
//   f        the applied factor of the step; arcred  accumulated iteration scale
//   dui      displacement increment of the step; dr2, rloinc, r  load vectors
struct StepEnergies {
  double external = 0.0;      // work of the applied load increment
  double internal = 0.0;      // DUI . R
  double displacement = 0.0;  // sqrt(DUI . DUI) / n (0 for n <= 0)
};
StepEnergies step_energies(int itmax, double f, double arcred, const double* dui,
                           const double* dr2, const double* rloinc, const double* r, int n);

// Impact energy terms of a finished step over the three components of the
// impacted node: external 0.5 * (dui . dr2) when itmax is 0, else
// 0.5 * (1 + arcred) * (dui . rloinc); internal dui . r.
StepEnergies impact_step_terms(int itmax, double arcred, const double* dui, const double* dr2,
                               const double* rloinc, const double* r);

// Judgement of a finished static step: unstable when Sp > spbcst (spring
// back), Sp < 1e-20 (the energy increment is not positive), or the
// determinant-sign test is negative (equations not positive definite).
struct StepJudgement {
  bool unstable = false;
  bool negative_energy = false;        // Sp below 1e-20
  bool not_positive_definite = false;  // the determinant-sign test negative
};
StepJudgement judge_step(double sp, double spbcst, int stpsgn);

// The bad-step counter after a judged step: +1 for an unstable step, 0 for a
// sound one.
int next_bad_step_count(int counter, const StepJudgement& judgement);

// True on the passes that classify the joints: every pass for JNTCLASS 1
// and 2, every JNTCLASS-th pass for larger values, never for 0 or less.
bool joint_classification_due(int jntclass, int pass);

}  // namespace zanto
