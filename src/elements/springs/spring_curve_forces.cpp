// Forces of the classic curve springs from their curves, the straight
// length of type-491 springs, the force ratios and the equation correction
// of the curve springs (see spring_curve_forces.h and classic_springs.h).
#include "elements/springs/spring_curve_forces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "base/process_records.h"
#include "base/views.h"
#include "elements/springs/classic_springs.h"
#include "model/element_geometry.h"
#include "numerics/number_utilities.h"
#include "numerics/spring_curves.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

bool spring_force_two_node(int type) { return type == 49 || type == 491; }

const double* spring_force_record(const double* tmapa, int mxmapr, int m) {
  return tmapa + Index(m - 1) * mxmapr;
}

void spring_force_error(int lpu, std::string_view routine) {
  unit_write_line(lpu, "*** ERROR  IN " + std::string(routine) + "  *** ");
}

// The marker (record word 4) of a curve scaled with the load level of a
// combination (word 2 the combination, word 5 the sign option).
constexpr int kCombinationScaled = -9999;

// The scale factor of curve record c (word 3). A curve scaled with the load
// level of the combination being run takes the level of the step itself,
// the current lambda of its iterations, so that the step's equilibrium
// holds with the factor of its own level: lambda (option 1) or 1 - lambda
// (option -1), held within 0 and 1. The factor that the step's set-up
// stored is that of the level the step started from.
double spring_curve_factor(const double* c) {
  const StepState& s = stpcom();
  if (nint(c[3]) != kCombinationScaled || nint(c[1]) < 1 || nint(c[1]) != s.ILCOMB) return c[2];
  const int sign = nint(c[4]);
  if (sign != 1 && sign != -1) return c[2];
  return std::clamp(sign == 1 ? s.CURLOD : 1.0 - s.CURLOD, 0.0, 1.0);
}

// The interpolation pairs (displacement, force) of curve record c: a single
// point gives a line through the origin, several points get the origin
// inserted where they cross zero displacement. False (with the count) when
// they exceed kSpringForcePairs.
bool spring_force_table(const double* c, std::array<double, 2 * kSpringForcePairs>& tab,
                        int& pairs) {
  const int n = std::max(nint(c[7]), 0);
  const double factor = spring_curve_factor(c);
  const bool scale = nint(c[1]) > 0 && nint(c[5]) == 1 && factor > 1.0e-9;
  const double f = scale ? factor : 1.0;
  auto force = [&](int i) { return c[8 + 2 * (i - 1)] * f; };
  auto disp = [&](int i) { return c[9 + 2 * (i - 1)] * f; };
  pairs = 0;
  auto add = [&](double d, double p) {
    if (pairs < kSpringForcePairs) {
      tab[2 * pairs] = d;
      tab[2 * pairs + 1] = p;
    }
    ++pairs;
  };
  if (n == 1) {
    const double sgn = disp(1) > 0.0 ? 1.0 : -1.0;
    add(-sgn * disp(1), -sgn * force(1));
    add(0.0, 0.0);
    add(sgn * disp(1), sgn * force(1));
  } else {
    for (int i = 1; i <= n; ++i) {
      add(disp(i), force(i));
      if (i < n && disp(i) * disp(i + 1) < -1.0e-30) add(0.0, 0.0);
    }
  }
  return pairs <= kSpringForcePairs;
}

// The reorganised curve of a component: its two branches, each from the
// origin outwards and closed by its far point.
struct SpringCurveTable {
  int nneg = 0, npos = 0;
  std::array<double, 4 * (kCurveMaxPoints + 1)> tab;
  // Displacement (col 1 or 3) or force (2 or 4) of row r; row 0 the origin.
  double cell(int r, int col) const { return r == 0 ? 0.0 : tab[4 * (r - 1) + (col - 1)]; }
  double slope(int lo, int hi, int col) const {
    const double dd = cell(hi, col) - cell(lo, col);
    return dd == 0.0 ? 0.0 : (cell(hi, col + 1) - cell(lo, col + 1)) / dd;
  }
  // Force and slope at x: linear on the segment that holds x, the last
  // segment beyond the far point. At the origin the steeper initial slope.
  void at(double x, double& f, double& k) const {
    if (x == 0.0) {
      f = 0.0;
      k = std::max(slope(0, 1, 1), slope(0, 1, 3));
      return;
    }
    int ilow = 0, ihigh = 1;
    Crv_FindSeg(npos, nneg, tab.data(), x, ilow, ihigh);
    const int lo = std::abs(ilow), hi = std::abs(ihigh), col = x > 0.0 ? 3 : 1;
    k = slope(lo, hi, col);
    f = cell(lo, col + 1) + k * (x - cell(lo, col));
  }
};

// The factor on a component's force from its curve's force scaling or the
// element's damage; the curve's own scaling of both coordinates in
// scale_both (0: none).
double spring_force_factor(const double* curve, bool damaged, double damage, double& scale_both) {
  const int option = nint(curve[1]), mode = nint(curve[5]);
  const double factor = spring_curve_factor(curve);
  scale_both = option > 0 && mode == 1 && factor > 1.0e-9 ? factor : 0.0;
  if (option > 0 && mode == 0) return factor;
  return damaged ? damage : 1.0;
}

// Force and tangent of component k of the spring (1-6) at its local
// displacements ul; false (with the lines on lpu) on a refused curve.
bool spring_component(int iel, int k, const double* spring, const double* tmapa, int mxmapr,
                      const double* hist, const double* ul, bool pair, bool damaged,
                      const double* elmdamg, int mxdamgpr, double& f, double& t, int lpu,
                      int& ierr) {
  f = t = 0.0;
  const int c = nint(spring[k - 1]);
  if (c == 0) return true;
  const double* curve = spring_force_record(tmapa, mxmapr, c);
  std::array<double, 2 * kSpringForcePairs> pairs_tab{};
  int pairs = 0;
  if (!spring_force_table(curve, pairs_tab, pairs)) {
    spring_force_error(lpu, "SPRFOR");
    unit_write_line(lpu, " Max Points exceeded.                    ");
    unit_write_line(lpu, " Try with fewer points in curve          ");
    unit_write_line(lpu, " Local point counter : " + edit_i(pairs, 6));
    unit_write_line(lpu, " Max available       : " + edit_i(kSpringForcePairs, 6));
    ierr = -1;
    return false;
  }
  // A curve without points carries nothing.
  if (nint(curve[7]) < 1) return true;
  const double d = pair ? ul[6 + k - 1] - ul[k - 1] : ul[k - 1];
  double scale_both = 0.0;
  const double factor = spring_force_factor(
      curve, damaged, damaged ? elmdamg[Index(iel - 1) * mxdamgpr] : 1.0, scale_both);
  if (!spring_curve_state_force(nint(curve[7]), curve + 8, hist + 4 * (k - 1), scale_both, d, f,
                                t, lpu)) {
    spring_force_error(lpu, "SPRFOR");
    ierr = -1;
    return false;
  }
  f *= factor;
  t *= factor;
  if (std::abs(f) < 1.0e-50) f = 0.0;
  return true;
}

// Hyperelastic and elasto-plastic curves in one spring are refused.
bool spring_kinds_agree(const double* spring, const double* hist, int lpu, int& ierr) {
  int hyper = 0, plastic = 0;
  for (int k = 1; k <= 6; ++k) {
    if (nint(spring[k - 1]) == 0) continue;
    if (std::abs(nint(hist[4 * (k - 1)])) == 3) {
      ++hyper;
    } else {
      ++plastic;
    }
  }
  if (hyper > 0 && plastic > 0) {
    spring_force_error(lpu, "SPRFOR");
    unit_write_line(lpu, " ElastoPlastic and HyperElastic Material ");
    unit_write_line(lpu, " Can NOT be mixed within same *MREF*     ");
    unit_write_line(lpu, " Define Two Separate Springs Instead.    ");
    ierr = -1;
    return false;
  }
  return true;
}

// SPRFOR on the element's 12 local displacements ul (its row of UL); the
// tangents of the components into k6 when it is not null.
void spring_curve_forces(int iel, double* tfle, const std::int32_t* melmat, const double* tmapa,
                         int mxmapr, const double* elhist, const std::int32_t* mpelhi,
                         const double* ul, const std::int32_t* meldamg, const double* elmdamg,
                         int mxdamgpr, int type, double* k6, int lpu, int& ierr) {
  const double* spring = spring_force_record(tmapa, mxmapr, melmat[iel - 1]);
  const double* hist = elhist + (mpelhi[iel - 1] - 1);
  if (!spring_kinds_agree(spring, hist, lpu, ierr)) return;
  const bool pair = spring_force_two_node(type);
  const bool damaged = meldamg != nullptr && elmdamg != nullptr && meldamg[iel - 1] > 0;
  for (int k = 1; k <= 6; ++k) {
    double f = 0.0, t = 0.0;
    if (!spring_component(iel, k, spring, tmapa, mxmapr, hist, ul, pair, damaged, elmdamg,
                          mxdamgpr, f, t, lpu, ierr))
      return;
    if (k6 != nullptr) k6[k - 1] = t;
    if (tfle == nullptr) continue;
    if (pair) {
      tfle[k - 1] = -f;
      tfle[6 + k - 1] = f;
    } else {
      tfle[k - 1] = f;
    }
  }
}

}  // namespace

void SPRFOR(int iel, double* tfle, const std::int32_t* melmat, const double* tmapa, int mxmapr,
            const double* elhist, const std::int32_t* mpelhi, const double* ul,
            const std::int32_t* meldamg, const double* elmdamg, int mxdamgpr, int type,
            int itflag, int lpu, int& ierr) {
  if (itflag <= 0) return;
  spring_curve_forces(iel, tfle, melmat, tmapa, mxmapr, elhist, mpelhi, ul + 12 * Index(iel - 1),
                      meldamg, elmdamg, mxdamgpr, type, nullptr, lpu, ierr);
}

void spring_curve_tangents(int iel, const std::int32_t* melmat, const double* tmapa, int mxmapr,
                           const double* elhist, const std::int32_t* mpelhi, const double* ul,
                           const std::int32_t* meldamg, const double* elmdamg, int mxdamgpr,
                           int type, double* k6, int lpu, int& ierr) {
  for (int k = 0; k < 6; ++k) k6[k] = 0.0;
  spring_curve_forces(iel, nullptr, melmat, tmapa, mxmapr, elhist, mpelhi, ul, meldamg, elmdamg,
                      mxdamgpr, type, k6, lpu, ierr);
}

bool spring_curve_state_force(int np, const double* points, const double* state, double scale_both,
                              double u, double& force, double& tangent, int lpu) {
  force = tangent = 0.0;
  SpringCurveTable c;
  int st = 0;
  SPREOR(np, c.nneg, c.npos, points, c.tab.data(), lpu, st);
  if (st != 0) return false;
  if (scale_both > 1.0e-9) {
    const int rows = std::max(c.nneg, c.npos);
    for (int i = 0; i < 4 * rows; ++i) c.tab[i] *= scale_both;
  }
  const int code = nint(state[0]);
  const double shift = code < 0 ? state[1] : 0.0;
  const double x = u - shift;
  const int kind = std::abs(code);
  // On the curve: unshifted, plastic or hyperelastic.
  if (code >= 0 || kind == 2 || kind == 3) {
    c.at(x, force, tangent);
    return true;
  }
  // Across the elastic range after a reversal. The reversal left the
  // branch of the previous shift b at the first point of its side: from
  // the positive side its coordinate on that branch was at or beyond the
  // first positive point.
  const double b = state[2];
  const double d1 = c.cell(1, 3), dn = c.cell(1, 1);
  const bool from_positive = shift + d1 - b >= d1;
  const double xr = from_positive ? d1 : dn, xo = from_positive ? dn : d1;
  const double fo = from_positive ? c.cell(1, 2) : c.cell(1, 4);
  double fr = 0.0, kr = 0.0;
  c.at(shift + xr - b, fr, kr);
  if (from_positive ? x > xr : x < xr) {
    // Back past the reversal point: on the branch it left.
    c.at(x + shift - b, force, tangent);
  } else if (from_positive ? x < xo : x > xo) {
    // Past the first point of the other side: on the shifted curve.
    c.at(x, force, tangent);
  } else {
    tangent = (fr - fo) / (xr - xo);
    force = fo + tangent * (x - xo);
  }
  return true;
}

void SPRLEN(int iel, double* elhist, const std::int32_t* mpelhi, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, double* dul, double* ul,
            const std::int32_t* meltyp, int /*lpu*/, int& /*ierr*/) {
  if (meltyp[iel - 1] != 491) return;
  double* hist = elhist + (mpelhi[iel - 1] - 1);
  const int first = mpmnpc[iel - 1];
  const int n1 = mnpc[first - 1], n2 = mnpc[first];
  const double lc = DIST2P(tcoord + 3 * Index(n1 - 1), tcoord + 3 * Index(n2 - 1));
  const double l0 = hist[25], lp = hist[26];
  hist[26] = lc;
  if (nint(hist[24]) != 1) return;
  const Index row = 12 * Index(iel - 1);
  dul[row] = 0.0;
  dul[row + 6] = lc - lp;
  ul[row] = 0.0;
  ul[row + 6] = lc - l0;
}

void SPRRAT(int iel, const double* force, double* relpa, int itype, const std::int32_t* melmat,
            int mxmapr, const double* tmapa, int /*lpu*/, int& /*ierr*/) {
  if (itype != 48 && !spring_force_two_node(itype)) return;
  const double* spring = spring_force_record(tmapa, mxmapr, melmat[iel - 1]);
  for (int k = 1; k <= 6; ++k) {
    double ratio = 0.0;
    const double cap = spring[10 + k - 1];
    if (nint(spring[k - 1]) != 0 && std::abs(cap) >= 1.0e-10) {
      const double f = itype == 491 ? std::abs(force[k - 1]) : force[k - 1];
      ratio = f / cap;
    }
    relpa[7 + k - 1] = ratio;
  }
}

void SPRFOR_CORR(int iel, const double* tfle, const std::int32_t* melmat, const double* tmapa,
                 int mxmapr, const double* elhist, const std::int32_t* mpelhi, const double* ul,
                 const std::int32_t* meldamg, const double* elmdamg, int mxdamgpr, int type,
                 double* dql, int lpu, int& ierr) {
  const int n = spring_force_two_node(type) ? 12 : 6;
  std::array<double, 12> curve{};
  for (int i = 0; i < n; ++i) curve[i] = tfle[i];
  int st = 0;
  spring_curve_forces(iel, curve.data(), melmat, tmapa, mxmapr, elhist, mpelhi, ul, meldamg,
                      elmdamg, mxdamgpr, type, nullptr, lpu, st);
  if (st != 0) {
    spring_force_error(lpu, "SPRFOR_CORR");
    ierr = -1;
    return;
  }
  for (int i = 0; i < n; ++i) dql[i] = tfle[i] - curve[i];
}

}  // namespace zanto
