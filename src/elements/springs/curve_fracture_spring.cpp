// Spring model 7, the curve spring with fracture (see
// curve_fracture_spring.h).
#include "elements/springs/curve_fracture_spring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/springs/fracture_spring_kernel.h"
#include "numerics/spring_curves.h"
#include "elements/springs/spring_models.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The length follows from the layout: the curve starts at word 58 and holds up to 100 points of
// two words, so it ends at 57 + 200 = 257. Changing the point limit means changing this length and
// the end mark 258 in Spring70 as well.
constexpr int kCurveSpringLength = 257;
constexpr int kCurveSpringMaxPoints = 100;
constexpr double kCurveSpringMinDisp = 1.0e-10;
// History words (1-based).
constexpr int kCurveSpringDof = 13, kCurveSpringKO = 20, kCurveSpringK0 = 21, kCurveSpringNp = 22,
              kCurveSpringF1 = 23, kCurveSpringFmax = 24, kCurveSpringKeep = 25,
              kCurveSpringCur = 31, kCurveSpringCom = 39, kCurveSpringAlpha = 47,
              kCurveSpringForces = 52, kCurveSpringCurve = 58;
// Rows of a state block.
constexpr int kCurveRowLambda = 1, kCurveRowFract = 2, kCurveRowYield = 3, kCurveRowFlag = 4,
              kCurveRowDisp = 5, kCurveRowUp = 7, kCurveRowForce = 8;

double& curve_spring_word(double* hist, int w) { return hist[w - 1]; }
double curve_spring_word(const double* hist, int w) { return hist[w - 1]; }
// Row r of a state block is word first + r - 1: the current displacement (row 5) is word 35, the
// committed one word 43.
double& curve_spring_cur(double* hist, int row) { return hist[kCurveSpringCur + row - 2]; }
// Returns a copy, so the committed block cannot be changed by accident through this helper.
double curve_spring_com(const double* hist, int row) { return hist[kCurveSpringCom + row - 2]; }

// One input error of the initiation: the frame lines and the detail line.
void curve_spring_input_error(int lpu, const std::string& detail, int& ierr) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     *** Error in Spring70 ***");
  unit_write_line(lpu, "");
  if (!detail.empty()) unit_write_line(lpu, "     " + detail);
  // Each error lowers ierr by 1 without stopping, so Spring70 can report several input errors in
  // one run.
  ierr -= 1;
}

}  // namespace

void Spring7_GAM(int mode, double f, double alpha, double f1, double fy, double& yield, double& g,
                 double& gg, int lpu, int& status) {
  // The interaction function with only its axial term active.
  const double a[5] = {alpha, 0.0, 0.0, 0.0, 0.0};
  // The scalars are passed by address as arrays of length 1, because the general routine works on
  // several components and is told here that there is one.
  Spring9_Gam(mode, 1, &f, a, &f1, &fy, yield, &g, &gg, lpu, status);
}

void Spring7_STF(int flag, double alpha, double k0, double f, double up, double& kt, double f1,
                 int np, const double* curve, double& yield, int lpu, int& status) {
  const double a[5] = {alpha, 0.0, 0.0, 0.0, 0.0};
  int st = 0;
  Spring9_STF(1, flag, a, &k0, &f, &up, &kt, &f1, np, curve, yield, lpu, st);
  if (st != 0) {
    write_routine_error("Spring7_STF", lpu);
    status = -1;
  }
}

void Spring71a(const double* curve, int np, double f1, double k0, int dof, double alpha,
               const double* hist, double* k, int lpu, int& status) {
  // The stiffness is taken at the committed force and plastic displacement. The flag is the
  // exception: committed 1 but current 0 gives 0, while committed 0 stays 0 whatever the current
  // flag is.
  int flag = nint(curve_spring_com(hist, kCurveRowFlag));
  if (nint(curve_spring_word(hist, kCurveSpringCur + kCurveRowFlag - 1)) == 0 && flag == 1) {
    flag = 0;  // unloaded in the last update
  }
  double kt = k0, yield = 0.0;
  int st = 0;
  Spring7_STF(flag, alpha, k0, curve_spring_com(hist, kCurveRowForce),
              curve_spring_com(hist, kCurveRowUp), kt, f1, np, curve, yield, lpu, st);
  if (st != 0) {
    write_routine_error("Spring71a", lpu);
    status = -1;
    return;
  }
  // Only this diagonal entry of the 6 x 6 matrix is written (dof 3 gives index 14), so the caller
  // has to fill the rest.
  k[(dof - 1) * 7] = kt;
}

void Spring7_Cut20(int /*flag*/, double alpha, double k0, double f, double up, double& dlam,
                   double dd, double& dup, double& dfe, double f1, int np, const double* curve,
                   double& /*yield*/, int lpu, int& status) {
  const double a[5] = {alpha, 0.0, 0.0, 0.0, 0.0};
  // The unnamed flag and yield arguments play no part in the predictor; the results come back
  // through dlam, dup and dfe.
  fracture_spring_predictor(kCurveSpringRule, 1, a, &k0, &f, &up, dlam, &dd, &dup, &dfe, &f1,
                            fracture_curve_set(1, np, curve), lpu, status);
}

void Spring7_Cut2(int& req, int& flag, double alpha, double k0, double f, double up, double& dlam,
                  double dd, double& dup, double& df, double f1, int np, const double* curve,
                  double& yield, int lpu, int& status) {
  const double a[5] = {alpha, 0.0, 0.0, 0.0, 0.0};
  fracture_spring_substep(kCurveSpringRule, 1, req, flag, a, &k0, &f, &up, dlam, &dd, &dup, &df,
                          &f1, fracture_curve_set(1, np, curve), yield, lpu, status);
}

void Spring72a(const double* curve, int np, double f1, double k0, int /*dof*/, double alpha,
               double d, int external, int& ev, int step, double* hist, double& force, int lpu,
               int& status) {
  const int s0 = nint(curve_spring_com(hist, kCurveRowFlag));
  const double dc = curve_spring_com(hist, kCurveRowDisp);
  const double upc = curve_spring_com(hist, kCurveRowUp);
  const double fc = curve_spring_com(hist, kCurveRowForce);
  // The increment is measured from the committed displacement, not from the last iteration. With
  // 0.010 committed, trials of 0.012 and then 0.011 give increments of 0.002 and 0.001 from the
  // same start.
  const double dd = d - dc;
  const double a[5] = {alpha, 0.0, 0.0, 0.0, 0.0};
  int st = 0;
  const FractureSpringStep r =
      fracture_spring_update(kCurveSpringRule, 1, a, &k0, &fc, &upc, s0, &dd, &f1,
                             fracture_curve_set(1, np, curve), lpu, st);
  // On failure neither state block has been written yet, and force keeps the caller's value.
  if (st != 0) {
    write_routine_error("Spring72", lpu);
    status = -1;
    return;
  }
  ev = 0;
  if (r.code == 0) {
    ev = fracture_spring_event(step, s0, r.lambda);
    curve_spring_cur(hist, kCurveRowLambda) += r.lambda;
    curve_spring_cur(hist, kCurveRowYield) = r.yield;
    curve_spring_cur(hist, kCurveRowFlag) = r.flag;
    curve_spring_cur(hist, kCurveRowDisp) = d;
    curve_spring_cur(hist, kCurveRowUp) = upc + r.dup[0];
    curve_spring_cur(hist, kCurveRowForce) = fc + r.df[0];
    force = curve_spring_cur(hist, kCurveRowForce);
    return;
  }
  // Fracture: written into the committed state at once.
  curve_spring_cur(hist, kCurveRowFract) = 1.0;
  // Both blocks need the mark: with the committed one alone, the copy in Spring73 would overwrite
  // it with the current 0 and the spring would be whole again.
  curve_spring_word(hist, kCurveSpringCom + kCurveRowFract - 1) = 1.0;
  for (int row : {kCurveRowYield, kCurveRowDisp, kCurveRowUp, kCurveRowForce}) {
    curve_spring_cur(hist, row) = curve_spring_com(hist, row);
  }
  // The evaluation that finds the fracture still returns the last committed force; the drop comes
  // with the next spring72 call, which sees the committed mark.
  force = fc;
  write_fracture_notice(external, r.code, lpu);
}

void Spring70(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const std::int32_t* auxelm, int lpu, int& ierr) {
  // The material column holds the curve's degree of freedom, the stiffness ko, the number of
  // points and then pairs of force and displacement.
  const double* slot = tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr;
  const int dof = nint(slot[0]);
  const double ko = slot[1];
  int np = nint(slot[2]);
  const double* pts = slot + 3;
  const int ierr0 = ierr;
  if (dof < 1 || dof > 6) {
    curve_spring_input_error(lpu, Edit("*** Illegal Dof             :").i(dof, 4).str(), ierr);
  }
  if (np > kCurveSpringMaxPoints) {
    curve_spring_input_error(
        lpu, Edit("*** Too many points. Max is :").i(kCurveSpringMaxPoints, 4).str(), ierr);
    // The cut only lets the remaining checks go on; the error just counted still ends the routine
    // before the history is written.
    np = kCurveSpringMaxPoints;
  }
  // A first point at zero displacement is the origin: skipped.
  if (np > 0 && pts[1] < kCurveSpringMinDisp) {
    pts += 2;
    np -= 1;
  }
  // An empty curve gives d1 = 0 and is refused by the same test, which also protects the division
  // in k0.
  const double d1 = np > 0 ? pts[1] : 0.0;
  if (d1 < kCurveSpringMinDisp) {
    curve_spring_input_error(
        lpu, Edit("*** Illegal Points. Zero Displacement:").e(d1, 12, 3).str(), ierr);
  }
  if (hl != kCurveSpringLength) curve_spring_input_error(lpu, "", ierr);
  if (ierr != ierr0) return;

  // Zeroing starts both state blocks with no force, no displacement and no fracture.
  std::fill(hist, hist + hl, 0.0);
  // Words 2..8 hold the first word of each block; the last entry, 258, is one past the end of the
  // history.
  const int starts[7] = {11, 31, 39, 47, 52, 58, 258};
  curve_spring_word(hist, 1) = kCurveSpringLength;
  for (int i = 0; i < 7; ++i) curve_spring_word(hist, 2 + i) = starts[i];
  curve_spring_word(hist, 11) = 8;
  curve_spring_word(hist, 12) = 1;
  curve_spring_word(hist, kCurveSpringDof) = dof;
  curve_spring_word(hist, 14) = 5;
  // Lists the other five degrees of freedom in words 15..19, just before ko in word 20: dof 3
  // gives 1, 2, 4, 5, 6.
  for (int j = 1, w = 15; j <= 6; ++j) {
    if (j != dof) curve_spring_word(hist, w++) = j;
  }
  const double f1 = pts[0];
  const double k0 = f1 / d1;
  double fmax = 0.0;
  double* curve = hist + (kCurveSpringCurve - 1);
  // Input pairs are force, displacement; stored pairs are displacement, force / f1. Points (100,
  // 0.01) and (150, 0.05) give k0 = 10000, fmax = 150 and stored pairs (0.01, 1.0) and (0.05,
  // 1.5), which Crv_PlastShift then converts in place.
  for (int i = 0; i < np; ++i) {
    fmax = std::max(fmax, pts[2 * i]);
    curve[2 * i] = pts[2 * i + 1];
    curve[2 * i + 1] = pts[2 * i] / f1;
  }
  Crv_PlastShift(k0, f1, curve, curve, np);
  curve_spring_word(hist, kCurveSpringKO) = ko;
  curve_spring_word(hist, kCurveSpringK0) = k0;
  curve_spring_word(hist, kCurveSpringNp) = np;
  curve_spring_word(hist, kCurveSpringF1) = f1;
  curve_spring_word(hist, kCurveSpringFmax) = fmax;
  // auxelm[3] is read only if the leading word exceeds 3; otherwise the setting is 0 and spring72
  // drops all six forces after fracture.
  curve_spring_word(hist, kCurveSpringKeep) = auxelm != nullptr && auxelm[0] > 3 ? auxelm[3] : 0;
  curve_spring_word(hist, kCurveSpringAlpha) = 1.0;
}

void spring71(int /*iel*/, double* hist, double* k, double* /*relpa*/, int lpu, int& ierr) {
  std::fill(k, k + 36, 0.0);
  const double ko = curve_spring_word(hist, kCurveSpringKO);
  for (int i = 0; i < 6; ++i) k[7 * i] = ko;
  const int dof = nint(curve_spring_word(hist, kCurveSpringDof));
  if (curve_spring_com(hist, kCurveRowFract) != 0.0) {
    // A fractured curve direction keeps a millionth of ko, so that its diagonal term does not
    // become exactly zero when ko is not.
    k[7 * (dof - 1)] = ko * 1.0e-6;
    return;
  }
  int st = 0;
  Spring71a(hist + (kCurveSpringCurve - 1), nint(curve_spring_word(hist, kCurveSpringNp)),
            curve_spring_word(hist, kCurveSpringF1), curve_spring_word(hist, kCurveSpringK0), dof,
            curve_spring_word(hist, kCurveSpringAlpha), hist, k, lpu, st);
  if (st != 0) {
    write_routine_error("spring71", lpu);
    ierr = -1;
  }
}

void spring72(int iel, double* hist, const double* u, double* /*relpa*/, const std::int32_t* melex,
              int it, int& ev, int lpu, int& ierr) {
  const double ko = curve_spring_word(hist, kCurveSpringKO);
  const int dof = nint(curve_spring_word(hist, kCurveSpringDof));
  double f[6];
  // All six forces start as linear ones; the curve direction is then replaced by the result of
  // Spring72a or cleared after fracture.
  for (int j = 0; j < 6; ++j) f[j] = ko * u[j];
  ev = 0;
  if (curve_spring_com(hist, kCurveRowFract) == 0.0) {
    int st = 0;
    Spring72a(hist + (kCurveSpringCurve - 1), nint(curve_spring_word(hist, kCurveSpringNp)),
              curve_spring_word(hist, kCurveSpringF1), curve_spring_word(hist, kCurveSpringK0),
              dof, curve_spring_word(hist, kCurveSpringAlpha), u[dof - 1], melex[iel - 1], ev, it,
              hist, f[dof - 1], lpu, st);
    if (st != 0) {
      write_routine_error("spring72", lpu);
      ierr = -1;
      return;
    }
  } else if (nint(curve_spring_word(hist, kCurveSpringKeep)) == 1) {
    f[dof - 1] = 0.0;
  } else {
    std::fill(f, f + 6, 0.0);
  }
  // A failed update returns before this copy, so the stored forces remain those of the last
  // successful call.
  std::copy(f, f + 6, hist + (kCurveSpringForces - 1));
}

void Spring73(int /*iel*/, double* hist, double* relpa, const std::int32_t* /*melex*/,
              std::int32_t* /*mfract*/, int lpu, int& ierr) {
  if (curve_spring_word(hist, 1) < 0.0) {
    write_error_in(lpu, "Spring73");
    ierr = -1;
    return;
  }
  // Accepts the last evaluated state as the new start. Until this copy is made, repeated spring72
  // calls measure their increments from the old committed state, so it belongs after the final
  // evaluation of a step.
  std::copy(hist + (kCurveSpringCur - 1), hist + (kCurveSpringCom - 1),
            hist + (kCurveSpringCom - 1));
  const int dof = nint(curve_spring_word(hist, kCurveSpringDof));
  const double fmax = curve_spring_word(hist, kCurveSpringFmax);
  const double f = curve_spring_word(hist, kCurveSpringForces - 1 + dof);
  // A curve without a positive force has no utilisation to show.
  const double v = fmax > 0.0 ? std::abs(f) / fmax : 0.0;
  // One utilisation goes into all six words: a force of -75 on a curve with a peak of 150 gives
  // 0.5.
  for (int w = 8; w <= 13; ++w) relpa[w - 1] = v;
}

}  // namespace zanto
