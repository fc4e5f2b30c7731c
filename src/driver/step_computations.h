// Step and iteration computations of the analysis loop: the arithmetic the
// main routine does itself inside a load step (which iterations reassemble
// the stiffness, the energy measure of a solution, the reference energy, the
// current stiffness parameter, the direction of the load increment, the load
// level update, the energies of a finished step and the judgement whether
// the step was stable). The step and iteration words that the loop shares
// with the phases of the step are in base/step_state.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/step_state.h"
#include "base/views.h"

namespace zanto {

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

// True when the load of a static step does (almost) no work: its load
// vector is below kNoWorkShare of the combination's load per load level
// in magnitude, as at the first step of the combination. (A fractured
// element whose temperature load the combination still holds leaves the
// step only the round-off of the element corrections.) The current
// stiffness of such a step, the reference work over a work that is all
// round-off, reads as a spring-back; it is taken as 1.0 (the step neither
// stiffens nor softens the structure against its load), so that the load
// goes on in its direction.
//   load     the step's load vector, n equations (DR2 at iteration 0,
//            RLOINC later)
//   dlam     the step's load increment
//   lonrm1, dinrm1  load and displacement norms of the combination's first
//            step; e1  the reference energy (per load level squared)
// The combination's load per load level is LONRM1 over the first step's
// increment, which is sqrt(LONRM1 DINRM1 cos / 2 E1) (cos that of the angle
// between the first step's load and displacement vectors): taking cos as 1
// gives the largest increment, the smallest load per level, and the test
// never takes a load that does work for one that does none. Without a
// first step (a norm or E1 not positive) the test says no.
constexpr double kNoWorkShare = 1e-3;
bool load_does_no_work(const double* load, int n, double dlam, double lonrm1, double dinrm1,
                       double e1);

// Direction factor dRMin of the increment before the iteration control.
//   iter     iteration number
//   forward  the load level is the time of the run (a dynamic run, or a
//            time-controlled one, static periods too): the time goes
//            forward, the increment never turns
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
DirectionFactor direction_factor(int iter, bool forward, bool z, int nneg, int idetsw, double sp,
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
//   drmin0   the load scale s of the step's reference increments (RLOINC
//            holds s times the step's full load increment)
//   dui      displacement increment of the step; dr2, rloinc, r  load vectors
// The work of the applied load increment is 1/2 f (dui . dr2) without
// iterations and 1/2 (f / drmin0 + arcred) (dui . rloinc) with them: the
// load applied in the step is f times the full increment plus the
// iterations' corrections, also when the step was scaled (f < 1).
struct StepEnergies {
  double external = 0.0;      // work of the applied load increment
  double internal = 0.0;      // DUI . R
  double displacement = 0.0;  // sqrt(DUI . DUI) / n (0 for n <= 0)
};
StepEnergies step_energies(int itmax, double f, double arcred, double drmin0, const double* dui,
                           const double* dr2, const double* rloinc, const double* r, int n);

StepEnergies impact_step_terms(int itmax, double f, double arcred, double drmin0,
                               const double* dui, const double* dr2, const double* rloinc,
                               const double* r);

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

// The end of a run that a joint spring stopped at the limit of its joint
// formulation (the spring update fails the run once a brace is pushed
// into its chord past 0.9 of its curve's last deformation). Past the peak
// of a static pushover the joint has failed and the structure with it:
// that is an end of the pushover, not a failure of the analysis. The
// returned reason is then "a joint reaches the limit of its formulation
// past the peak (joint <8>, brace <8>)"; it is empty (the run fails as
// before) when no joint reached the limit, in a dynamic run, or while the
// last accepted step (row `row` of the global records, level `level`)
// still lies at the peak of its load combination (within 1e-6 of it).
// The noted limit is cleared in every case.
//   mglres, tglres, mxglpr  the global records (combination in word 2 of
//            a row); rlf  the reserve load factor is computed (the level
//            is then column 37)
std::string joint_limit_end_reason(const std::int32_t* mglres, const double* tglres, int mxglpr,
                                   int row, double level, bool static_run, bool rlf);

// True on the passes that classify the joints: passes 1 and 2 and every
// JNTCLASS-th pass (the pass counted from 1 over the whole run); never for
// JNTCLASS 0 or less.
bool joint_classification_due(int jntclass, int pass);

}  // namespace zanto
