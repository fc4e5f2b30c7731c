// Spring model 1 (see axial_lateral_spring.h and spring_models.h).
//
// History record: 1 the start of the first component block (6), 2 the block
// length (5), 3 the first-yield flag; 6-10 the axial block and 11-15 the
// lateral block (first word the hardening measure, third the last
// yield-function value, fourth the plastic flag); 16-21 the six local
// forces; 22-37 the committed copy of words 6-21.
#include "elements/springs/axial_lateral_spring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/views.h"
#include "numerics/spring_curves.h"
#include "elements/springs/spring_models.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

// The hardening curve of a curve slot.
struct AxialLateralCurve {
  double k0 = 0.0, fy = 0.0;
  int np = 0;
  const double* points = nullptr;
};

AxialLateralCurve axial_lateral_curve(const double* tmapa, int mxmapr, int c) {
  const double* slot = tmapa + static_cast<std::ptrdiff_t>(c - 1) * mxmapr;
  const int k = nint(slot[6]);
  AxialLateralCurve cv;
  cv.k0 = slot[k - 1];
  cv.np = nint(slot[k]);
  cv.points = slot + k + 1;
  cv.fy = slot[k + 2];
  return cv;
}

// Curve slot named by word w of material mat (0: none).
int axial_lateral_word(const double* tmapa, int mxmapr, int mat, int w) {
  return nint(tmapa[static_cast<std::ptrdiff_t>(mat - 1) * mxmapr + w - 1]);
}

constexpr double kAxialLateralEvent = 1.0e-5;

}  // namespace

void SPRINGYF(int /*iel*/, int n, double fy, const double* curve, double x, const double* f, int np,
              double* grad, double& r, int /*lpu*/, int& /*ierr*/) {
  const double h = XYINTP(x, curve, np);
  if (n == 1) {
    r = (std::abs(f[0]) - h) / fy;
    grad[0] = f[0] > 0.0 ? 1.0 / fy : -1.0 / fy;
    return;
  }
  const double ratio = std::sqrt((f[0] / fy) * (f[0] / fy) + (f[1] / fy) * (f[1] / fy));
  r = ratio - h / fy;
  if (ratio < 0.001) {
    grad[0] = grad[1] = 1.0 / fy;
  } else {
    const double res = std::sqrt(f[0] * f[0] + f[1] * f[1]);
    grad[0] = f[0] / (res * fy);
    grad[1] = f[1] / (res * fy);
  }
}

void CUTPLAN(int iel, int mat, const double* du, const double* upl, const double* f, int n,
             const double* tmapa, int& iev, int mxmapr, double& lambda, double* dup, double* df,
             double* hist, double& r, int step, int& ierr, int lpu) {
  axial_lateral_cutplan(kAxialLateralWords, iel, mat, du, upl, f, n, tmapa, iev, mxmapr, lambda,
                        dup, df, hist, r, step, ierr, lpu);
}

void axial_lateral_cutplan(const AxialLateralWords& words, int iel, int mat, const double* du,
                           const double* /*upl*/, const double* f, int n, const double* tmapa,
                           int& iev, int mxmapr, double& lambda, double* dup, double* df,
                           double* hist, double& r, int /*step*/, int& ierr, int lpu) {
  const AxialLateralCurve cv =
      axial_lateral_curve(tmapa, mxmapr, axial_lateral_word(tmapa, mxmapr, mat, words[n - 1]));
  double ke[2] = {cv.k0, cv.k0};
  for (int j = 1; j <= n; ++j) {
    // A lateral word 3 that names no curve keeps the stiffness of word 2.
    const int c = axial_lateral_word(tmapa, mxmapr, mat, words[n + j - 2]);
    if (c > 0) ke[j - 1] = axial_lateral_curve(tmapa, mxmapr, c).k0;
  }
  double& kappa = hist[5 + 5 * (n - 1)];
  lambda = 0.0;
  for (int j = 0; j < n; ++j) {
    dup[j] = 0.0;
    df[j] = ke[j] * du[j];
  }
  iev = 0;
  for (int pass = 1; pass <= 11; ++pass) {
    double ft[2] = {}, g[2] = {};
    for (int j = 0; j < n; ++j) ft[j] = f[j] + df[j];
    const double x = (kappa + lambda) / cv.fy;
    SPRINGYF(iel, n, cv.fy, cv.points, x, ft, cv.np, g, r, lpu, ierr);
    if (pass == 1) {
      iev = r < 0.0 ? 0 : 1;
      if (iev == 0) return;
    }
    const double h = Crv_Interp(x, cv.points, cv.np) / (cv.fy * cv.fy);
    double gkg = 0.0;
    for (int j = 0; j < n; ++j) gkg += g[j] * ke[j] * g[j];
    const double dlam = r / (gkg + h);
    lambda += dlam;
    for (int j = 0; j < n; ++j) {
      dup[j] += dlam * g[j];
      df[j] = ke[j] * (du[j] - dup[j]);
    }
    if (r < 1.0e-9) {
      kappa += lambda;
      return;
    }
  }
}

void Spring10(int iel, double* elhist, const std::int32_t* mpelhi, const double* /*tmapa*/,
              int /*mxmapr*/, const std::int32_t* /*meltyp*/, const std::int32_t* /*melmat*/,
              int /*lpu*/, int& /*ierr*/) {
  double* hist = elhist + (mpelhi[iel - 1] - 1);
  std::fill(hist, elhist + (mpelhi[iel] - 1), 0.0);
  hist[0] = 6.0;
  hist[1] = 5.0;
}

void Spring11(int iel, int mat, const double* tmapa, int mxmapr, const double* tfle, double* hist,
              double* k, double* f, int lpu, int& ierr) {
  axial_lateral_tangent(kAxialLateralWords, iel, mat, tmapa, mxmapr, tfle, hist, k, f, lpu, ierr);
}

void axial_lateral_tangent(const AxialLateralWords& words, int iel, int mat, const double* tmapa,
                           int mxmapr, const double* tfle, double* hist, double* k, double* f,
                           int lpu, int& ierr) {
  std::fill(k, k + 36, 0.0);
  const int ca = axial_lateral_word(tmapa, mxmapr, mat, words[0]);
  if (ca > 0) {
    const AxialLateralCurve cv = axial_lateral_curve(tmapa, mxmapr, ca);
    const double x = hist[5] / cv.fy;
    double g[2] = {}, r = 0.0;
    SPRINGYF(iel, 1, cv.fy, cv.points, x, tfle, cv.np, g, r, lpu, ierr);
    double kt = cv.k0;
    if (hist[8] != 0.0) {
      const double h = Crv_Interp(x, cv.points, cv.np) / (cv.fy * cv.fy);
      kt = cv.k0 * (1.0 - cv.k0 * g[0] * g[0] / (cv.k0 * g[0] * g[0] + h));
    }
    k[0] = kt;
  }
  const int cl = axial_lateral_word(tmapa, mxmapr, mat, words[1]);
  if (cl > 0) {
    const AxialLateralCurve cv = axial_lateral_curve(tmapa, mxmapr, cl);
    const double x = hist[10] / cv.fy;
    double g[2] = {}, r = 0.0;
    SPRINGYF(iel, 2, cv.fy, cv.points, x, tfle + 1, cv.np, g, r, lpu, ierr);
    double kc[2][2] = {{cv.k0, 0.0}, {0.0, cv.k0}};
    if (hist[13] != 0.0) {
      const double h = Crv_Interp(x, cv.points, cv.np) / (cv.fy * cv.fy);
      const double kg[2] = {cv.k0 * g[0], cv.k0 * g[1]};
      const double denom = g[0] * kg[0] + g[1] * kg[1] + h;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) kc[i][j] -= kg[i] * kg[j] / denom;
    }
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) k[(1 + i) + 6 * (1 + j)] = kc[i][j];
  }
  std::copy(hist + 15, hist + 21, f);
}

void Spring12(int iel, int it, int mat, int mxmapr, const double* tmapa, double* hist,
              const double* d, double* upl, double* relpa, double* f, int& ev, int lpu, int& ierr) {
  axial_lateral_update(kAxialLateralWords, iel, it, mat, mxmapr, tmapa, hist, d, upl, relpa, f, ev,
                       lpu, ierr);
}

void axial_lateral_update(const AxialLateralWords& words, int iel, int it, int mat, int mxmapr,
                          const double* tmapa, double* hist, const double* d, double* upl,
                          double* relpa, double* f, int& ev, int lpu, int& ierr) {
  double force[6], df[6] = {}, dup[6] = {};
  std::copy(hist + 15, hist + 21, force);
  double lam1 = 0.0, lam2 = 0.0, r1 = -1.0, r2 = -1.0;
  int iev1 = 0, iev2 = 0;
  if (axial_lateral_word(tmapa, mxmapr, mat, words[0]) < 1) {
    force[0] = 0.0;
  } else {
    axial_lateral_cutplan(words, iel, mat, d, upl, force, 1, tmapa, iev1, mxmapr, lam1, dup, df,
                          hist, r1, it, ierr, lpu);
    hist[7] = r1;
    hist[8] = iev1;
  }
  if (axial_lateral_word(tmapa, mxmapr, mat, words[1]) < 1) {
    force[1] = force[2] = 0.0;
  } else {
    axial_lateral_cutplan(words, iel, mat, d + 1, upl, force + 1, 2, tmapa, iev2, mxmapr, lam2,
                          dup + 1, df + 1, hist, r2, it, ierr, lpu);
    hist[12] = r2;
    hist[13] = iev2;
  }
  // The event of the element, whichever components it has: unloading, or
  // its first yield.
  ev = 0;
  if (lam1 < -kAxialLateralEvent || (it == 0 && lam2 < -kAxialLateralEvent)) {
    ev = -1;
  } else if ((lam1 > kAxialLateralEvent || (lam2 > kAxialLateralEvent && it == 0)) &&
             hist[2] == 0.0) {
    ev = 1;
  }
  if (iev1 + iev2 > 0) hist[2] = 1.0;
  for (int j = 0; j < 6; ++j) {
    force[j] += df[j];
    upl[j] += dup[j];
  }
  relpa[10] = r1;
  relpa[7] = (r1 + 1.0) * (force[0] < 0.0 ? -1.0 : 1.0);
  relpa[11] = relpa[12] = r2;
  const double res = std::sqrt(force[1] * force[1] + force[2] * force[2]);
  if (res <= 1.0e-20) {
    relpa[8] = relpa[9] = r2 + 1.0;
  } else {
    relpa[8] = (r2 + 1.0) * force[1] / res;
    relpa[9] = (r2 + 1.0) * force[2] / res;
  }
  std::copy(force, force + 6, f);
  std::copy(force, force + 6, hist + 15);
}

void Spring13(double* hist, int /*lpu*/, int& /*ierr*/) {
  std::copy(hist + 5, hist + 15, hist + 21);
  std::copy(hist + 15, hist + 21, hist + 31);
}

}  // namespace zanto
