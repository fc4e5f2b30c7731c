// Equilibrium-iteration control: the stop decisions from the current
// stiffness, the arc-length correction, the norms of the convergence test and
// the determinant-sign test.
#include "analysis/nonlinear/iteration_control.h"

#include <algorithm>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Cosine of the angle between a step's first increment and the previous
// step's at or above which the increment has not turned (its share of a
// new mode is round-off).
constexpr double kUnturned = 1.0 - 1e-9;

// Stop causes and their texts.
enum Cause {
  kNone = 0,
  kPivots = 1,
  kStableLoad = 2,
  kZeroStiffness = 3,
  kStableUnload = 4,
  kUnstableUnload = 5,
  kSpringBack = 6,
  kArcDenominator = 8,
  kArcExhausted = 9
};

constexpr std::array<std::string_view, 10> kCauseText = {
    "                         ", " ITKDS  .NE. ITKDSO      ", " CurStf & Stable Load    ",
    " CurStf & Zero Stiffness ", " CurStf & Stable Unload. ", " CurStf & UnStbl Unload. ",
    " CurStf & SpringBack     ", "                         ", " ArcIT3 & (XNORM2+XNORM3)",
    " ArcIT3 & ABS(ARCRED) > 1"};

// The cause of the last stop, kept from call to call.
int last_cause = kNone;

double dot(const double* a, const double* b, int n) {
  double s = 0.0;
  for (int k = 0; k < n; ++k) s += a[k] * b[k];
  return s;
}

// The steps of a static run as the determinant check sees them: the step
// (and load entry) last looked at, whether the step before it went back
// (its load change against the entry's increment), whether the check has
// turned this step back, and the step (and entry) whose direction the first
// iteration has already chosen.
struct PathMemory {
  int step = -1, entry = -1;
  bool back = false, turned = false;
  int path_step = -1, path_entry = -1;
};

PathMemory& path_memory() {
  static PathMemory m;
  return m;
}

// Negative pivots (determinant check 1) or a negative determinant (check 2)
// in the latest factorisation.
bool negative_pivots(int idetsw, int itkds) {
  if (itkds < 0) return false;
  return (idetsw == 1 && itkds > 0) || (idetsw == 2 && itkds % 2 == 1);
}

// a / b, with 0 for a zero denominator.
double quotient(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

int report_unavailable_output(std::int32_t*, std::string_view, int lpu, int& ierr) {
  report_unavailable("SCySto", lpu);
  --ierr;
  return 0;
}

// The thresholds of the current-stiffness regions.
struct Regions {
  double csprbk, cmin, cmineg, cneg;

  // The stop cause belonging to the region of the stiffness at iteration 0;
  // none for a value on a threshold.
  int cause_of(double c0) const {
    if (c0 > csprbk) return kSpringBack;
    if (c0 > cmin && c0 < csprbk) return kStableLoad;
    if (c0 > cmineg && c0 < cmin) return kZeroStiffness;
    if (c0 > cneg && c0 < cmineg) return kStableUnload;
    if (c0 < cneg) return kUnstableUnload;
    return kNone;
  }

  // Whether the current stiffness may stay in the regions the step started
  // from; a value on a threshold stays.
  bool stays(int cause, double c) const {
    switch (cause) {
      case kStableLoad:
        return c >= cmin && c <= csprbk;
      case kZeroStiffness:
        return false;
      case kStableUnload:
        return c <= cmineg;
      case kUnstableUnload:
        return c <= cmineg || c >= csprbk;
      case kSpringBack:
        return c >= csprbk || c <= cneg;
      default:
        return true;
    }
  }
};

// The relative norm of an iteration's vector against its reference; runaway
// values are printed on the terminal with their parts.
double relative_norm(const double* v, const double* ref, int neq, double drmin) {
  const double vv = dot(v, v, neq);
  const double rr = dot(ref, ref, neq);
  return rr == 0.0 ? 0.0 : std::sqrt(vv / rr * drmin * drmin);
}

void print_crazy(std::string_view what, double value, const double* v, const double* ref,
                 int neq) {
  const int t = kUnitTerminalOut;
  unit_write_line(t, std::string(what) + edit_e(value, 13, 5));
  unit_write_line(t, " Test1       : " + edit_e(dot(v, v, neq), 13, 5));
  unit_write_line(t, " Test2       : " + edit_e(dot(ref, ref, neq), 13, 5));
}

}  // namespace

StepOutputQuestion& iteration_output_question() {
  static StepOutputQuestion question = &report_unavailable_output;
  return question;
}

int STPSGN(int idetsw, int itkds) {
  const bool pivots = negative_pivots(idetsw, itkds);
  if (swtcom().IDYNSW != 0) return pivots ? -1 : 1;
  // In a static run negative pivots by themselves no longer turn the load
  // back: a member or a joint spring on its falling branch gives them while
  // the structure as a whole still carries more. They turn it (and make the
  // step unstable) where the path does: a step that the first iteration
  // sent back (a bifurcation, or an increment turned against the last
  // step's; see Iter_Control), and every step with negative pivots after a
  // step that went back (past a limit point, on a falling branch or a
  // snap-back, where the work of the load may be positive again). A limit
  // point itself the current stiffness finds (it falls to zero or below).
  const StepIterationState& s = step_iteration_state();
  PathMemory& m = path_memory();
  if (s.ICSTEP != m.step || s.ILDENT != m.entry) {
    m.back = m.step == s.ICSTEP - 1 && m.entry == s.ILDENT &&
             (s.CURLOD - s.PRVLOD) * s.load_increment < 0.0;
    m.turned = false;
    m.step = s.ICSTEP;
    m.entry = s.ILDENT;
  }
  return m.turned || (pivots && m.back) ? -1 : 1;
}

void ITINC0(const double* dr, const double* dr2, const double* drno, double* rdiinc,
            double* rloinc, double* rnoinc, int neq, int icstep, int idynsw, double drmin,
            double& drmin0, double& arcred, double& dinrm1, double& lonrm1, int, int& ierr) {
  ierr = 0;
  drmin0 = drmin;
  arcred = 0.0;
  for (int k = 0; k < neq; ++k) {
    rdiinc[k] = drmin0 * dr[k];
    rloinc[k] = drmin0 * dr2[k];
    rnoinc[k] = drmin0 * drno[k];
  }
  if ((icstep == 1 && idynsw < 2) || (icstep == 2 && idynsw == 2)) {
    dinrm1 = std::sqrt(dot(rdiinc, rdiinc, neq));
    lonrm1 = std::sqrt(dot(rloinc, rloinc, neq));
  }
}

void ARCIT3(double* dr, double* dr2, double* r, const double* rdiinc, const double* rloinc,
            const double* rditry, double* rno, const double* rnoinc, int neq, double drmin0,
            double dinrm1, double lonrm1, double& curlod, double& arcfac, double& arcred,
            int& cause, bool skip8, bool skip9, double arclim, double d, int& itflag, int,
            int& ierr) {
  ierr = 0;
  const double dn = dinrm1 * dinrm1;
  const double ln = lonrm1 * lonrm1;
  const double a = quotient(dot(rdiinc, dr, neq), dn);
  const double xnorm3 = quotient(dot(rdiinc, rditry, neq), dn);
  const double xnorm2 = quotient(dot(rloinc, rloinc, neq), ln);
  const double den = xnorm2 + xnorm3;
  if (std::fabs(den) < sp(1e-10) && !skip8) {
    itflag = -3;
    cause = kArcDenominator;
    return;
  }
  // A skipped stop on a zero denominator applies no correction.
  arcfac = den == 0.0 ? 0.0 : -a / den;
  if (arclim > 1e-6) {
    if (arcfac + arcred > arclim) arcfac = arclim - arcred;
    if (arcfac + arcred < -arclim) arcfac = -(arclim + arcred);
  }
  arcred += arcfac;
  if (std::fabs(arcred) > 1.0 && !skip9) {
    itflag = -3;
    cause = kArcExhausted;
    return;
  }
  for (int k = 0; k < neq; ++k) {
    dr2[k] += arcfac * rloinc[k];
    dr[k] += arcfac * rditry[k];
    r[k] += arcfac * rloinc[k];
    rno[k] += arcfac * rnoinc[k];
  }
  curlod += d * drmin0 * arcfac;
}

void ITSKEF(int iterskip, int& effective, const std::int32_t* mstru, int lpu, int& ierr) {
  int err = 0;
  const int done = GTSTRU(mstru, "iSkipDly", lpu, err);
  const int delay = GTSTRU(mstru, "MxSkpDly", lpu, err);
  if (err != 0) {
    ierr = -1;
    return;
  }
  effective = done < delay ? 0 : iterskip;
}

void IterSkip2(int itflag, std::int32_t* mstru, int lpu, int& ierr) {
  int err = 0;
  int count = GTSTRU(mstru, "iSkipDly", lpu, err);
  if (itflag == 0 || itflag == -1 || itflag == -2) count = 0;
  if (itflag == -3) ++count;
  if (err == 0) PTSTRU(mstru, "iSkipDly", count, lpu, err);
  if (err != 0) {
    ierr = -1;
    MSGSTO(lpu, -1, "*** ERROR IN IterSkip2         ***", "Store");
  }
}

namespace {

// The direction of a static step whose equations have negative pivots
// while its first solution still does work on the load, from the work of
// the step's first increment against the first increment of the step
// before it (still in rdiinc, signed as it was applied):
// - after a step that loaded, the step goes on loading: a member or a
//   joint spring on its falling branch gives negative pivots while the
//   structure as a whole still carries more. Only a negative pivot that
//   leaves the increment's direction as it was (to round-off) turns it
//   back: its mode is one the load does not drive, a bifurcation of the
//   path, which the load does not pass (or the step is so short that its
//   tangent is the last one's: a spring snapping through behind a softer
//   member, which the load gets past by unloading it);
// - after a step that went back (past a limit point, on a falling branch or
//   a snap-back), the step goes on back while its increment turns against
//   the last one, and loads again when it does not.
// A step taken again keeps the direction of its first attempt; with no
// previous increment (the first steps) the direction stays.
// With the determinant check off the negative pivots still tell the path
// after a step that went back: without them the current stiffness alone
// turned the load up again there (a stiffness of +30 after one of -6, the
// springs released on the way back), and the load went up and down by the
// same small amount step after step, or climbed on the released springs.
// They do not turn a step after one that loaded.
void follow_the_path(int itkds, int idetsw, int idynsw, int icstep, double curstf,
                     const double* dr, const double* rdiinc, int neq, double& drmin) {
  const bool check_off = idetsw == 0;
  if (idynsw != 0 || icstep < 2 || !negative_pivots(check_off ? 1 : idetsw, itkds)) return;
  if (curstf <= 0.0 || drmin == 0.0) return;
  const StepIterationState& s = step_iteration_state();
  PathMemory& m = path_memory();
  if (m.path_step == s.ICSTEP && m.path_entry == s.ILDENT) {
    drmin = m.turned ? -std::fabs(drmin) : std::fabs(drmin);
    return;
  }
  if (check_off && !m.back) return;
  m.path_step = s.ICSTEP;
  m.path_entry = s.ILDENT;
  const double w = dot(dr, rdiinc, neq);
  const double norms = std::sqrt(dot(dr, dr, neq) * dot(rdiinc, rdiinc, neq));
  if (w == 0.0 || norms == 0.0) return;
  const bool bifurcation = !m.back && w >= kUnturned * norms;
  if (bifurcation || (m.back && w < 0.0)) {
    drmin = -std::fabs(drmin);
    m.turned = true;
    return;
  }
  drmin = std::fabs(drmin);
}

}  // namespace

void Iter_Control(std::string_view stage, int iterskip, int& itflag, int itmax, int iter,
                  int& iarcbc, int itkds, int itkdso, int idetsw, int idynsw, double curstf,
                  double curstf0, double csprbk, double cmin, double cmineg, double& ditest,
                  double, double& drmin, double& d, double& drmin0, double& curlod, double cneg,
                  double& lotest, int, std::int32_t* mstru, int neq, int icstep, double,
                  double& dinrm1, double& lonrm1, double& arcred, double& arcfac, double* dr,
                  double* dr2, double* r, double* rdiinc, double* rloinc, double* rditry,
                  double* rno, double* rnoinc, double* dql, double* drno, double arclim, int lpu,
                  int& ierr) {
  const auto fail = [&] {
    write_error_in(lpu, "Iter_Control");
    ierr = -1;
  };
  ierr = 0;
  int err = 0;
  const int announce = GTSTRU(mstru, "iPrItSkp", lpu, err);
  int effective = 0;
  if (err == 0) ITSKEF(iterskip, effective, mstru, lpu, err);
  if (err != 0) return fail();
  std::array<bool, 10> skip{};
  for (long long digits = std::llabs(effective); digits != 0; digits /= 10) {
    skip[digits % 10] = true;
  }
  if (stage != "Stage1") return fail();

  const Regions regions{csprbk, cmin, cmineg, cneg};
  itflag = 1;
  if (iter == 0) {
    if (regions.cause_of(curstf) == kZeroStiffness) itflag = 0;
  } else {
    const int cause = regions.cause_of(curstf0);
    if (cause != kNone) {
      last_cause = cause;
      if (!regions.stays(cause, curstf)) itflag = -3;
    }
    if (itkds != itkdso) {
      itflag = -3;
      last_cause = kPivots;
    }
  }
  if (itflag == -3 && skip[last_cause]) itflag = 1;
  // The driver takes such a step again when it does not converge.
  if (itflag == -3 && step_iteration_state().iterate_through_region_changes &&
      last_cause >= kPivots && last_cause <= kSpringBack)
    itflag = 1;

  bool stopped = false;
  if (itflag != 0 && iter > 0 && itmax != 0 && iarcbc == 1) {
    ARCIT3(dr, dr2, r, rdiinc, rloinc, rditry, rno, rnoinc, neq, drmin0, dinrm1, lonrm1, curlod,
           arcfac, arcred, last_cause, skip[kArcDenominator], skip[kArcExhausted], arclim, d,
           itflag, lpu, err);
    if (err != 0) return fail();
    stopped = itflag == -3;
  }
  if (!stopped) {
    if (iter > 0) {
      const int nwevec = GTSTRU(mstru, "NWEVEC", lpu, err);
      if (err != 0) return fail();
      for (int k = 0; k < nwevec; ++k) dql[k] = 0.0;
    } else {
      follow_the_path(itkds, idetsw, idynsw, icstep, curstf, dr, rdiinc, neq, drmin);
      ITINC0(dr, dr2, drno, rdiinc, rloinc, rnoinc, neq, icstep, idynsw, drmin, drmin0, arcred,
             dinrm1, lonrm1, lpu, err);
      if (err != 0) return fail();
    }
    if (itmax != 0) {
      ditest = relative_norm(dr, rdiinc, neq, drmin);
      if (ditest > 1e35) {
        print_crazy(" Crazy DITEST: ", ditest, dr, rdiinc, neq);
        unit_write_line(kUnitTerminalOut, " DrMin       : " + edit_e(drmin, 13, 5));
        ditest = 1e30;
      }
      lotest = relative_norm(dr2, rloinc, neq, drmin);
      if (lotest > 1e35) {
        print_crazy(" Crazy LOTEST: ", lotest, dr2, rloinc, neq);
        ditest = 1e30;
      }
      // A static step that keeps its starting state judges and prints its
      // rows after the update, on the true unbalance of the updated state.
      const bool deferred = step_iteration_state().iterate_through_region_changes;
      const int to_file =
          deferred ? 0 : iteration_output_question()(mstru, "OutFile", lpu, err);
      if (err != 0) return fail();
      if (to_file == 1) {
        if (iter == 0) {
          unit_write_line(lpu,
                          "  =======  ITER.  LOAD LEVEL  CUR.STIFN.   LOAD NORM   DISPL.NORM   "
                          "=======");
        }
        unit_write_line(lpu, edit_x(9) + edit_i(iter, 7) + edit_e(curlod, 12, 4) +
                                 edit_e(curstf, 12, 4) + edit_e(lotest, 12, 4) +
                                 edit_e(ditest, 13, 4));
      }
    }
  }
  if (announce == 1 && itflag == -3) {
    unit_write_line(kUnitTerminalOut, " Iterations aborted due to " +
                                          std::string(kCauseText[last_cause]) +
                                          " during iteration no:" + edit_i(iter, 5));
  }
  if (iter >= 1) {
    IterSkip2(itflag, mstru, lpu, err);
    if (err != 0) return fail();
  }
}

bool displacements_at_rest(const double* tcoord, int nnp, double total, double step,
                           double correction) {
  if (tcoord == nullptr || nnp < 1) return false;
  double extent = 0.0;
  for (int c = 0; c < 3; ++c) {
    double lo = tcoord[c], hi = tcoord[c];
    for (int n = 1; n < nnp; ++n) {
      lo = std::min(lo, tcoord[3 * n + c]);
      hi = std::max(hi, tcoord[3 * n + c]);
    }
    extent = std::max(extent, hi - lo);
  }
  const double round_off = 1e-10 * extent;
  return extent > 0.0 && total < round_off && step < round_off && correction < round_off;
}

}  // namespace zanto
