// Joint-can geometry.
#include "model/joint_cans.h"

#include <cmath>
#include <utility>

#include "data/pointer_lists.h"
#include "model/element_geometry.h"
#include "model/plane_axes.h"
#include "model/member_groups.h"
#include "model/searches_and_tables.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kJointCansBeamType = 15;
constexpr int kJointCansPipe = 1;

// One side of the joint: the chord's and the brace's points turned into the
// chord's axes, and the chord length left beyond the brace at the wall.
bool chord_side(const double* chord, const double* brace, double r, double* chord_local,
                double* brace_local, double& rest, int lpu) {
  double t[9];
  int st = 0;
  NODTRA(chord, chord + 3, brace + 3, t, 0, lpu, st);
  if (st != 0) return false;
  double work[3];
  for (int c = 0; c < 6; ++c) {
    chord_local[c] = chord[c];
    brace_local[c] = brace[c];
  }
  for (int k = 0; k < 2; ++k) {
    VECTRA(t, chord_local + 3 * k, work, 3, 3, 1, 1, lpu, st);
    VECTRA(t, brace_local + 3 * k, work, 3, 3, 1, 1, lpu, st);
  }
  if (st != 0) return false;
  const double x1 = brace_local[0], z1 = brace_local[2];
  const double x2 = brace_local[3], z2 = brace_local[5];
  // A brace at constant height never reaches the wall height: no x* exists.
  if (z2 == z1) return false;
  const double xstar = x2 - (z2 - r) * (x2 - x1) / (z2 - z1);
  rest = DIST2P(chord, chord + 3) - xstar;
  return std::isfinite(rest);
}

}  // namespace

void MSC_0091(int n, int a, int b, int v, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* ecc, const double* tcoord, double r,
              double* a_points, double* va_points, int& a_far, double& a_rest, double* b_points,
              double* vb_points, int& b_far, double& b_rest, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "  *** ERROR IN MSC_0091  ***");
    ierr = -1;
  };
  double pts[3][6];
  const int elems[3] = {a, b, v};
  const double* joint = tcoord + 3 * (n - 1);
  for (int q = 0; q < 3; ++q) {
    int st = 0;
    COOELM(elems[q], pts[q], mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
    if (st != 0) return fail();
    if (IPOSSG(elems[q], n, mnpc, mpmnpc) == 2) {
      for (int c = 0; c < 3; ++c) std::swap(pts[q][c], pts[q][c + 3]);
    }
    for (int c = 0; c < 6; ++c) pts[q][c] -= joint[c % 3];
  }
  if (!chord_side(pts[0], pts[2], r, a_points, va_points, a_rest, lpu)) return fail();
  if (!chord_side(pts[1], pts[2], r, b_points, vb_points, b_rest, lpu)) return fail();
  a_far = OTHEND(a, n, mnpc, mpmnpc);
  b_far = OTHEND(b, n, mnpc, mpmnpc);
}

void CANBRC(int a, int n0, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melgeo, const double* tcrgeo,
            int mxgepr, const std::int32_t* mgetyp, const double* tcoord, int nel, int gc,
            int& element, double& distance, int lpu) {
  (void)lpu;
  auto row = [&](int g) { return tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr; };
  auto point = [&](int node) { return tcoord + 3 * (node - 1); };
  const double dc = row(gc)[1];
  const double tc = row(gc)[2];
  int node = n0;
  int passed = 0;
  int next = MBREND(a, n0, mnpc, mpmnpc, nel);
  element = 0;
  distance = 0.0;
  while (next != 0 && meltyp[next - 1] == kJointCansBeamType && melgeo[next - 1] >= 1 &&
         mgetyp[melgeo[next - 1] - 1] == kJointCansPipe) {
    const double* g = row(melgeo[next - 1]);
    const double d = TUBDIA(next, node, g, mnpc, mpmnpc);
    if (LRELEQ(d, dc, 1.0e-6) == 0 || LRELEQ(g[2], tc, 1.0e-6) == 0) {
      element = next;
      distance = DIST2P(point(n0), point(node));
      return;
    }
    const int far = OTHEND(next, node, mnpc, mpmnpc);
    if (DIST2P(point(far), point(n0)) >= 10.0 * dc) return;
    passed = next;
    node = far;
    next = MBREND(passed, node, mnpc, mpmnpc, nel);
  }
  if (passed == 0) return;
  element = passed;
  distance = DIST2P(point(n0), point(node));
}

double TUBDIA(int e, int n, const double* g, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc) {
  if (IPOSSG(e, n, mnpc, mpmnpc) == 2 && g[5] >= 1.0e-6) return g[5];
  return g[1];
}

}  // namespace zanto
