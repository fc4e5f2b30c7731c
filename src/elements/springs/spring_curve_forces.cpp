// Forces of the classic curve springs from their curves, the straight
// length of type-491 springs, the force ratios and the equation correction
// of the curve springs (see spring_curve_forces.h and classic_springs.h).
#include "elements/springs/spring_curve_forces.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "base/views.h"
#include "elements/springs/classic_springs.h"
#include "model/element_geometry.h"
#include "numerics/number_utilities.h"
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

// The interpolation pairs (displacement, force) of curve record c: a single
// point gives a line through the origin, several points get the origin
// inserted where they cross zero displacement. False (with the count) when
// they exceed kSpringForcePairs.
bool spring_force_table(const double* c, std::array<double, 2 * kSpringForcePairs>& tab,
                        int& pairs) {
  const int n = std::max(nint(c[7]), 0);
  const bool scale = nint(c[1]) > 0 && nint(c[5]) == 1 && c[2] > 1.0e-9;
  const double f = scale ? c[2] : 1.0;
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

// SPRFOR on the element's 12 local displacements ul (its row of UL).
void spring_curve_forces(int iel, double* tfle, const std::int32_t* melmat, const double* tmapa,
                         int mxmapr, const double* elhist, const std::int32_t* mpelhi,
                         const double* ul, const std::int32_t* meldamg, const double* elmdamg,
                         int mxdamgpr, int type, int lpu, int& ierr) {
  const double* spring = spring_force_record(tmapa, mxmapr, melmat[iel - 1]);
  const double* hist = elhist + (mpelhi[iel - 1] - 1);
  // Hyperelastic and elasto-plastic curves in one spring are refused.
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
    return;
  }
  const bool pair = spring_force_two_node(type);
  const bool damaged = meldamg != nullptr && elmdamg != nullptr && meldamg[iel - 1] > 0;
  std::array<double, 2 * kSpringForcePairs> tab{};
  for (int k = 1; k <= 6; ++k) {
    const double d = pair ? ul[6 + k - 1] - ul[k - 1] : ul[k - 1];
    const int c = nint(spring[k - 1]);
    double f = 0.0;
    if (c != 0) {
      const double* curve = spring_force_record(tmapa, mxmapr, c);
      int pairs = 0;
      if (!spring_force_table(curve, tab, pairs)) {
        spring_force_error(lpu, "SPRFOR");
        unit_write_line(lpu, " Max Points exceeded.                    ");
        unit_write_line(lpu, " Try with fewer points in curve          ");
        unit_write_line(lpu, " Local point counter : " + edit_i(pairs, 6));
        unit_write_line(lpu, " Max available       : " + edit_i(kSpringForcePairs, 6));
        ierr = -1;
        return;
      }
      // A curve without points carries nothing.
      f = pairs >= 2 ? XYINTP(d, tab.data(), pairs) : 0.0;
      if (nint(curve[1]) > 0 && nint(curve[5]) == 0) {
        f *= curve[2];
      } else if (damaged) {
        f *= elmdamg[Index(iel - 1) * mxdamgpr];
      }
      if (std::abs(f) < 1.0e-50) f = 0.0;
    }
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
                      meldamg, elmdamg, mxdamgpr, type, lpu, ierr);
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
                      elmdamg, mxdamgpr, type, lpu, st);
  if (st != 0) {
    spring_force_error(lpu, "SPRFOR_CORR");
    ierr = -1;
    return;
  }
  for (int i = 0; i < n; ++i) dql[i] = tfle[i] - curve[i];
}

}  // namespace zanto
