// Spring model 1 (see axial_lateral_spring.h and spring_models.h).
//
// History record: 1 the start of the first component block (6), 2 the block
// length (5), 3 the first-yield flag; 6-10 the axial block and 11-15 the
// lateral block (first word the hardening measure, third the last
// yield-function value, fourth the plastic flag); 16-21 the six local
// forces; 22-37 the committed copy of words 6-21.
//
// Each update returns the spring from its committed state (the last
// converged one) with the whole displacement increment since then, so that
// the force and the elastic or plastic branch of a component follow from
// the converged state and the current increment alone, whatever way the
// iterations of a step went; the tangent is the derivative of that force.
// The words the record leaves free keep the increment since the commit:
// words 4, 5 and 10 the displacement increment (axial, the lateral pair),
// words 7, 12 and 15 the plastic part of it; the final update clears them.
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
// The plastic flag of a component that the unloading test released and
// holds on its elastic branch for the next update.
constexpr double kAxialLateralHeld = -1.0;

// Whether the curve has a yield force to follow: a hardening table of at
// least two points (plastic displacement, force).
bool axial_lateral_hardens(const AxialLateralCurve& cv) { return cv.np >= 2; }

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
  // A curve that keeps no plastic part beyond its first point (straight
  // from the origin to its extrapolated end) never yields: its hardening
  // table has a single point, which gives no yield force to interpolate.
  // The yield-function value is then the force over the curve's first
  // force, less one, as the force ratio of the results reads it.
  if (!axial_lateral_hardens(cv)) {
    double sum = 0.0;
    for (int j = 0; j < n; ++j) sum += (f[j] + df[j]) * (f[j] + df[j]);
    r = std::sqrt(sum) / cv.fy - 1.0;
    return;
  }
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

namespace {

// Words (0-based) of the increment since the commit: displacement and its
// plastic part, axial first, then the lateral pair.
constexpr int kIncrementWords[3] = {3, 4, 9};
constexpr int kPlasticIncrementWords[3] = {6, 11, 14};
// The committed hardening measures and forces (0-based).
constexpr int kCommittedMeasure[2] = {21, 26};
constexpr int kCommittedForces = 31;

// The elastic stiffness of each value of component n, as the return reads
// it (a lateral word 3 without a curve keeps the stiffness of word 2).
void axial_lateral_stiffness(const AxialLateralWords& words, const double* tmapa, int mxmapr,
                             int mat, int n, double* ke) {
  const AxialLateralCurve cv =
      axial_lateral_curve(tmapa, mxmapr, axial_lateral_word(tmapa, mxmapr, mat, words[n - 1]));
  ke[0] = ke[1] = cv.k0;
  for (int j = 1; j <= n; ++j) {
    const int c = axial_lateral_word(tmapa, mxmapr, mat, words[n + j - 2]);
    if (c > 0) ke[j - 1] = axial_lateral_curve(tmapa, mxmapr, c).k0;
  }
}

// The elastic force increment df = Ke du of component n (1 axial, 2
// lateral) from the committed forces fc, and its yield-function value r on
// the committed hardening measure: the update of a held component.
void axial_lateral_elastic(const AxialLateralWords& words, int iel, int mat, const double* tmapa,
                           int mxmapr, const double* hist, const double* du, const double* fc,
                           int n, double* df, double& r, int lpu, int& ierr) {
  double ke[2];
  axial_lateral_stiffness(words, tmapa, mxmapr, mat, n, ke);
  double ft[2] = {}, g[2] = {};
  for (int j = 0; j < n; ++j) {
    df[j] = ke[j] * du[j];
    ft[j] = fc[j] + df[j];
  }
  const AxialLateralCurve cv =
      axial_lateral_curve(tmapa, mxmapr, axial_lateral_word(tmapa, mxmapr, mat, words[n - 1]));
  SPRINGYF(iel, n, cv.fy, cv.points, hist[5 + 5 * (n - 1)] / cv.fy, ft, cv.np, g, r, lpu, ierr);
}

}  // namespace

void axial_lateral_tangent(const AxialLateralWords& words, int /*iel*/, int mat,
                           const double* tmapa, int mxmapr, const double* /*tfle*/, double* hist,
                           double* k, double* f, int /*lpu*/, int& /*ierr*/) {
  std::fill(k, k + 36, 0.0);
  // Axial: the elastic stiffness, or on the plastic branch K0 H / (K0 + H)
  // with H the slope of the yield force over the plastic displacement.
  const int ca = axial_lateral_word(tmapa, mxmapr, mat, words[0]);
  if (ca > 0) {
    const AxialLateralCurve cv = axial_lateral_curve(tmapa, mxmapr, ca);
    double ke[2];
    axial_lateral_stiffness(words, tmapa, mxmapr, mat, 1, ke);
    double kt = ke[0];
    if (hist[8] != 0.0) {
      const double h = Crv_Interp(hist[5] / cv.fy, cv.points, cv.np);
      kt = ke[0] + h != 0.0 ? ke[0] * h / (ke[0] + h) : 0.0;
    }
    k[0] = kt;
  }
  // Lateral: the elastic stiffnesses, or on the plastic branch the
  // derivative of the radial return: along the force K0 H / (K0 + H),
  // across it K0 times the yield force over the trial force.
  const int cl = axial_lateral_word(tmapa, mxmapr, mat, words[1]);
  if (cl > 0) {
    const AxialLateralCurve cv = axial_lateral_curve(tmapa, mxmapr, cl);
    double ke[2];
    axial_lateral_stiffness(words, tmapa, mxmapr, mat, 2, ke);
    double kc[2][2] = {{ke[0], 0.0}, {0.0, ke[1]}};
    const double* fr = hist + 16;  // the running lateral forces
    const double res = std::hypot(fr[0], fr[1]);
    if (hist[13] != 0.0 && res > 0.0) {
      const double h = Crv_Interp(hist[10] / cv.fy, cv.points, cv.np);
      const double* fc = hist + kCommittedForces + 1;
      const double trial = std::hypot(fc[0] + ke[0] * hist[kIncrementWords[1]],
                                      fc[1] + ke[1] * hist[kIncrementWords[2]]);
      const double n[2] = {fr[0] / res, fr[1] / res};
      for (int i = 0; i < 2; ++i) {
        const double ki = std::sqrt(ke[0] * ke[1]);  // equal in the model's use
        const double along = ki + h != 0.0 ? ki * h / (ki + h) : 0.0;
        const double across = trial > 0.0 ? ki * res / trial : ki;
        for (int j = 0; j < 2; ++j)
          kc[i][j] = along * n[i] * n[j] + across * ((i == j ? 1.0 : 0.0) - n[i] * n[j]);
      }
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
  // The increment since the commit, with this one.
  double du[3];
  for (int j = 0; j < 3; ++j) {
    hist[kIncrementWords[j]] += d[j];
    du[j] = hist[kIncrementWords[j]];
  }
  // From the committed forces and hardening measures.
  double force[6], df[6] = {}, dup[6] = {};
  std::copy(hist + kCommittedForces, hist + kCommittedForces + 6, force);
  hist[5] = hist[kCommittedMeasure[0]];
  hist[10] = hist[kCommittedMeasure[1]];
  double lam1 = 0.0, lam2 = 0.0, r1 = -1.0, r2 = -1.0;
  int iev1 = 0, iev2 = 0;
  // A component released and held by the unloading test of the first
  // solution takes its elastic branch in this update.
  const bool hold1 = hist[8] == kAxialLateralHeld, hold2 = hist[13] == kAxialLateralHeld;
  if (axial_lateral_word(tmapa, mxmapr, mat, words[0]) < 1) {
    force[0] = 0.0;
  } else if (hold1) {
    axial_lateral_elastic(words, iel, mat, tmapa, mxmapr, hist, du, force, 1, df, r1, lpu, ierr);
    hist[7] = r1;
    hist[8] = 0.0;
  } else {
    axial_lateral_cutplan(words, iel, mat, du, upl, force, 1, tmapa, iev1, mxmapr, lam1, dup, df,
                          hist, r1, it, ierr, lpu);
    hist[7] = r1;
    hist[8] = iev1;
  }
  if (axial_lateral_word(tmapa, mxmapr, mat, words[1]) < 1) {
    force[1] = force[2] = 0.0;
  } else if (hold2) {
    axial_lateral_elastic(words, iel, mat, tmapa, mxmapr, hist, du + 1, force + 1, 2, df + 1, r2,
                          lpu, ierr);
    hist[12] = r2;
    hist[13] = 0.0;
  } else {
    axial_lateral_cutplan(words, iel, mat, du + 1, upl, force + 1, 2, tmapa, iev2, mxmapr, lam2,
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
  for (int j = 0; j < 6; ++j) force[j] += df[j];
  // The plastic displacements take this update's share of the plastic
  // increment since the commit.
  for (int j = 0; j < 3; ++j) {
    upl[j] += dup[j] - hist[kPlasticIncrementWords[j]];
    hist[kPlasticIncrementWords[j]] = dup[j];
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

namespace {

// The smallest s in (0, 1] with |fc + s dfe| = target (n values), for a
// trial force that reaches the target within the increment; 1 when none.
double axial_lateral_reach(int n, const double* fc, const double* dfe, double target) {
  double a = 0.0, b = 0.0, c = -target * target;
  for (int j = 0; j < n; ++j) {
    a += dfe[j] * dfe[j];
    b += 2.0 * fc[j] * dfe[j];
    c += fc[j] * fc[j];
  }
  if (a <= 0.0) return 1.0;
  const double disc = b * b - 4.0 * a * c;
  if (disc < 0.0) return 1.0;
  const double s = (-b + std::sqrt(disc)) / (2.0 * a);
  return s > 0.0 && s < 1.0 ? s : 1.0;
}

// Component n (1 axial, 2 lateral) of the spring when its yield-force
// curve hardens: that curve and the component's elastic stiffness.
bool hardening_component(const AxialLateralWords& words, int mat, const double* tmapa, int mxmapr,
                         int n, AxialLateralCurve& cv, double* ke) {
  const int c = axial_lateral_word(tmapa, mxmapr, mat, words[n - 1]);
  if (c < 1) return false;
  cv = axial_lateral_curve(tmapa, mxmapr, c);
  if (!axial_lateral_hardens(cv)) return false;
  axial_lateral_stiffness(words, tmapa, mxmapr, mat, n, ke);
  return true;
}

}  // namespace

double axial_lateral_step_fraction(const AxialLateralWords& words, int mat, const double* tmapa,
                                   int mxmapr, const double* hist, const double* du) {
  // Just past the point, as the curve springs' steps end.
  const double past = static_cast<double>(1.00001f);
  double fraction = 1.0;
  for (int n = 1; n <= 2; ++n) {
    AxialLateralCurve cv;
    double ke[2];
    if (!hardening_component(words, mat, tmapa, mxmapr, n, cv, ke)) continue;
    const double* fc = hist + kCommittedForces + (n == 1 ? 0 : 1);
    const double* d = du + (n == 1 ? 0 : 1);
    double dfe[2] = {};
    for (int j = 0; j < n; ++j) dfe[j] = ke[j] * d[j];
    const double p = hist[kCommittedMeasure[n - 1]] / cv.fy;
    const double h = XYINTP(p, cv.points, cv.np);
    double start = 0.0, end = 0.0;
    for (int j = 0; j < n; ++j) {
      start += fc[j] * fc[j];
      end += (fc[j] + dfe[j]) * (fc[j] + dfe[j]);
    }
    start = std::sqrt(start);
    end = std::sqrt(end);
    if (end <= h) continue;
    double s = 1.0;
    if (start < h * (1.0 - 1.0e-9)) {
      // Onto the yield surface.
      s = axial_lateral_reach(n, fc, dfe, h);
    } else {
      // Along the segment of the yield-force curve that holds p, up to its
      // next point: the force grows by (K0 + H) times the plastic part.
      int next = 0;
      while (next < cv.np && cv.points[2 * next] <= p) ++next;
      if (next == 0 || next >= cv.np) continue;
      const double x0 = cv.points[2 * (next - 1)], x1 = cv.points[2 * next];
      const double slope = (cv.points[2 * next + 1] - cv.points[2 * next - 1]) / (x1 - x0);
      const double target = h + (ke[0] + slope) * (x1 - p);
      if (end <= target) continue;
      s = axial_lateral_reach(n, fc, dfe, target);
    }
    fraction = std::min(fraction, std::min(1.0, s * past));
  }
  return fraction;
}

void Spring13(double* hist, int /*lpu*/, int& /*ierr*/) {
  // The converged state becomes the committed one; increments start anew.
  for (int j = 0; j < 3; ++j) hist[kIncrementWords[j]] = hist[kPlasticIncrementWords[j]] = 0.0;
  std::copy(hist + 5, hist + 15, hist + 21);
  std::copy(hist + 15, hist + 21, hist + 31);
}

bool axial_lateral_unloads(const AxialLateralWords& words, int mat, const double* tmapa,
                           int mxmapr, double* hist, const double* fc, const double* du,
                           bool hold) {
  // The plastic flags of the last update: axial, lateral.
  constexpr int kFlagWords[2] = {8, 13};
  bool released = false;
  for (int n = 1; n <= 2; ++n) {
    double& flag = hist[kFlagWords[n - 1]];
    if (flag == 0.0) continue;
    AxialLateralCurve cv;
    double ke[2];
    if (!hardening_component(words, mat, tmapa, mxmapr, n, cv, ke)) continue;
    const double* f = fc + (n == 1 ? 0 : 1);
    const double* d = du + (n == 1 ? 0 : 1);
    // The yield function's gradient at the committed forces (the surface
    // the spring rests on), against the elastic force increment: the
    // numerator of the plastic multiplier of the return. Its size is held
    // against the terms it sums, so that round-off never releases.
    double g[2] = {}, r = 0.0;
    int st = 0;
    SPRINGYF(0, n, cv.fy, cv.points, hist[kCommittedMeasure[n - 1]] / cv.fy, f, cv.np, g, r, 0,
             st);
    double num = 0.0, size = 0.0;
    for (int j = 0; j < n; ++j) {
      num += g[j] * ke[j] * d[j];
      size += std::abs(g[j] * ke[j] * d[j]);
    }
    if (num < -1.0e-12 * size) {
      flag = hold ? kAxialLateralHeld : 0.0;
      released = true;
    }
  }
  return released;
}

bool Spring1_Unloads(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
                     double* elhist, const std::int32_t* mpelhi, const double* du,
                     bool hold) {
  double* hist = elhist + (mpelhi[iel - 1] - 1);
  return axial_lateral_unloads(kAxialLateralWords, melmat[iel - 1], tmapa, mxmapr, hist,
                               hist + kCommittedForces, du, hold);
}

}  // namespace zanto
