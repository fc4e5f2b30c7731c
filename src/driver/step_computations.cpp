// Step and iteration computations of the analysis loop (see
// step_computations.h).
#include "driver/step_computations.h"

#include <cmath>

#include "analysis/nonlinear/status_tallies.h"
#include "joints/joint_algorithm_limit.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// The smallest energy and stiffness magnitudes taken as nonzero (a
// single-precision constant).
constexpr double kTiny = sp(1e-20);

double dot(const double* a, const double* b, int n) {
  if (a == nullptr || b == nullptr || n <= 0) return 0.0;
  return DOTSTR(a, b, 1, 1, n);
}

}  // namespace

bool reassembles_stiffness(int iter, int interval) {
  const int k = interval < 1 ? 1 : interval;
  return iter % k == 0;
}

double solution_energy(int iter, const double* dr, const double* dr2, const double* rditry,
                       const double* rloinc, double s, int n) {
  if (iter == 0) return 0.5 * dot(dr, dr2, n);
  return 0.5 * dot(rditry, rloinc, n) / (s * s);
}

bool takes_reference_energy(std::int32_t& newstr, int icstep, double curlod) {
  if (newstr == 1) {
    newstr = 0;
    return true;
  }
  return icstep == 1 && std::abs(curlod) < kTiny;
}

double reference_energy(double e, double dlam, double e1) {
  if (dlam == 0.0) return e1;
  return e / (dlam * dlam);
}

double current_stiffness(bool dynamic, double e, double e1, double dlam) {
  if (dynamic || std::abs(e) <= kTiny) return 1.0;
  return dlam * dlam * e1 / e;
}

bool load_does_no_work(const double* load, int n, double dlam, double lonrm1, double dinrm1,
                       double e1) {
  if (!(lonrm1 > 0.0) || !(dinrm1 > 0.0) || !(e1 > 0.0) || dlam == 0.0) return false;
  const double first_increment = std::sqrt(lonrm1 * dinrm1 / (2.0 * e1));
  const double per_level = lonrm1 / first_increment;
  const double norm = std::sqrt(dot(load, load, n));
  return norm < kNoWorkShare * per_level * std::abs(dlam);
}

DirectionFactor direction_factor(int iter, bool forward, bool z, int nneg, int idetsw, double sp,
                                 double spbcst, int stpsgn) {
  DirectionFactor d;
  if (forward || iter > 0) return d;
  if (!z && ((nneg > 0 && idetsw != 0) || sp <= 0.0)) {
    d.insert_small_step = true;
    return d;
  }
  d.drmin = (sp <= 0.0 || sp > spbcst) ? -1.0 : 1.0;
  if (stpsgn < 0) d.drmin = -1.0;
  return d;
}

double unloading_give_up(double drmlim, double drmin) {
  return drmin < 0.0 ? -std::abs(drmlim) : std::abs(drmlim);
}

void apply_load_increment(double f, double dlam, double& curlod, double& prvlod, double& e,
                          double& impact1, double& impact2) {
  prvlod = curlod;
  curlod += f * dlam;
  e *= f * f;
  impact1 *= f * f;
  impact2 *= std::abs(f);
}

namespace {

// Work of the load applied in the step (see step_energies).
double applied_work(int itmax, double f, double arcred, double drmin0, const double* dui,
                    const double* dr2, const double* rloinc, int n) {
  if (itmax == 0) return 0.5 * f * dot(dui, dr2, n);
  // The reference increments hold drmin0 times the full increment; with a
  // scale of 0 they are 0 and so is the work (no 0/0).
  const double applied = drmin0 != 0.0 ? f / drmin0 : f;
  return 0.5 * (applied + arcred) * dot(dui, rloinc, n);
}

}  // namespace

StepEnergies step_energies(int itmax, double f, double arcred, double drmin0, const double* dui,
                           const double* dr2, const double* rloinc, const double* r, int n) {
  StepEnergies e;
  e.external = applied_work(itmax, f, arcred, drmin0, dui, dr2, rloinc, n);
  e.internal = dot(dui, r, n);
  e.displacement = n > 0 ? std::sqrt(dot(dui, dui, n)) / n : 0.0;
  return e;
}

StepEnergies impact_step_terms(int itmax, double f, double arcred, double drmin0,
                               const double* dui, const double* dr2, const double* rloinc,
                               const double* r) {
  constexpr int kComponents = 3;
  StepEnergies e;
  e.external = applied_work(itmax, f, arcred, drmin0, dui, dr2, rloinc, kComponents);
  e.internal = dot(dui, r, kComponents);
  return e;
}

StepJudgement judge_step(double sp, double spbcst, int stpsgn) {
  StepJudgement j;
  j.negative_energy = sp < kTiny;
  j.not_positive_definite = stpsgn < 0;
  j.unstable = sp > spbcst || j.negative_energy || j.not_positive_definite;
  return j;
}

int next_bad_step_count(int counter, const StepJudgement& judgement) {
  return judgement.unstable ? counter + 1 : 0;
}

std::string joint_limit_end_reason(const std::int32_t* mglres, const double* tglres, int mxglpr,
                                   int row, double level, bool static_run, bool rlf) {
  const JointAlgorithmLimit limit = take_joint_algorithm_limit();
  if (!limit.reached || !static_run || mglres == nullptr || tglres == nullptr || row < 1 ||
      mxglpr < 2)
    return "";
  const int combination = mglres[static_cast<std::ptrdiff_t>(row - 1) * mxglpr + 1];
  for (const CombinationPeak& p : combination_peaks(mglres, tglres, mxglpr, row, rlf)) {
    if (p.combination != combination) continue;
    if (!(p.level - level > 1e-6 * std::abs(p.level))) return "";
    return "a joint reaches the limit of its formulation past the peak (joint" +
           edit_i(limit.joint, 8) + ", brace" + edit_i(limit.brace, 8) + ")";
  }
  return "";
}

bool joint_classification_due(int jntclass, int pass) {
  if (jntclass <= 0) return false;
  return pass == 1 || pass == 2 || (pass > 0 && pass % jntclass == 0);
}

}  // namespace zanto
