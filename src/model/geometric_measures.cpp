// Geometric measures of points, lines, planes and sections.
#include "model/geometric_measures.h"

#include <cmath>
#include <cstdint>

#include "base/views.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "numerics/dense_inversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Computes lengths, areas, signed distances and angles from coordinate triples. Triangle areas
// come from side lengths alone, and polygon areas and triangle heights build on them. Positions
// along a segment and distances from a plane instead turn a difference vector into local axes and
// read one component, x or z. Failures show in a status argument or, where a method has none, in a
// special return value.
double angle_of(const double* u, const double* v, int& nerr) {
  const double p = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]) *
                   std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (p < 1.0e-20) {
    nerr -= 1;
    return p;
  }
  double c = (u[0] * v[0] + u[1] * v[1] + u[2] * v[2]) / p;
  if (std::fabs(c) > 1.0001) {
    nerr -= 1;
    return c;
  }
  // Rounding can lift the cosine of parallel vectors above 1, where acos gives NaN. A value of
  // 1.00005 becomes 0.99995, so the angle returned is about 0.01 rather than 0.
  if (std::fabs(c) > 1.0) c *= sp(0.9999);
  return std::acos(c);
}

}  // namespace

double HERONA(double s1, double s2, double s3) {
  const double s = (s1 + s2 + s3) / 2.0;
  return std::sqrt(std::fabs(s * (s - s1) * (s - s2) * (s - s3)));
}

double TRIHGT(const double* p1, const double* p2, const double* p3) {
  const double d12 = DIST2P(p1, p2);
  const double d23 = DIST2P(p2, p3);
  const double d31 = DIST2P(p3, p1);
  if (d31 * d12 * d23 < 1.0e-30) return 0.0;
  // The area is half of base times height: sides 3, 4 and 5 with d12 = 3 give 2 * 6 / 3 = 4. The
  // test above also keeps d12 from being zero here.
  return 2.0 * HERONA(d12, d23, d31) / d12;
}

double GTXHIT(const double* p1, const double* p2, const double* p) {
  const double len = DIST2P(p1, p2);
  if (len < 1.0e-30) return 1000.0;
  const double xe[6] = {p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]};
  const std::int32_t no_reference[1] = {0};
  double t12[12];
  int ierr = 0;
  // The segment is passed as a single two-node beam without a local-axis entry. The vector from
  // p1, turned into its axes, then has its part along the segment in d[0].
  BTRAN1(1, no_reference, nullptr, xe, t12, kUnitTerminalOut, ierr);
  double d[3] = {p[0] - p1[0], p[1] - p1[1], p[2] - p1[2]};
  double work[3];
  if (ierr == 0) VECTRA(t12, d, work, 3, 3, 1, 1, kUnitTerminalOut, ierr);
  if (ierr != 0) {
    unit_write_line(kUnitTerminalOut, "*** ERROR IN GTXHIT ***");
    return -9.99e30;
  }
  return d[0] / len;
}

double POLARE(int n, const double* p) {
  double area = 0.0;
  // Triangle k joins points 1, k and k + 1. Areas are magnitudes, so on a concave outline the
  // triangles would add up where they should cancel.
  for (int k = 2; k <= n - 1; ++k) {
    const double* pk = p + 3 * (k - 1);
    const double* pn = p + 3 * k;
    area += HERONA(DIST2P(p, pk), DIST2P(pk, pn), DIST2P(p, pn));
  }
  return area;
}

double PLDIST(const double* p, const double* x0, const double* t, int lpu, int& ierr) {
  double d[3] = {p[0] - x0[0], p[1] - x0[1], p[2] - x0[2]};
  double work[3];
  int st = 0;
  VECTRA(t, d, work, 3, 3, 1, 1, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN PLDIST ***");
    ierr = -1;
  }
  return d[2];
}

double P3DIST(const double* p1, const double* p2, const double* p3, const double* p, int lpu,
              int& ierr) {
  double t[9];
  int st = 0;
  TRAN3P(p1, p2, p3, t, lpu, st);
  double dist = 0.0;
  if (st == 0) dist = PLDIST(p, p1, t, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN P3DIST ***");
    ierr = -1;
    return 0.0;
  }
  return dist;
}

double LINANG(const double* p1, const double* p2, const double* p3, const double* p4, int& nerr) {
  const double u[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  const double v[3] = {p4[0] - p3[0], p4[1] - p3[1], p4[2] - p3[2]};
  return angle_of(u, v, nerr);
}

double VECANG(const double* a, const double* b, int& nerr) { return angle_of(a, b, nerr); }

double EQVDIA(const double* geo, int kind) {
  auto g = v1(geo);
  if (kind == 1) {
    const double d1 = g(2), d2 = g(6);
    // Equal ends give that diameter back; ends of 1 and 2 give sqrt(7 / 3) = 1.53, not the plain
    // mean 1.5.
    if (d2 > 1.0e-6) return std::sqrt((d1 * d1 + d2 * d2 + d1 * d2) / 3.0);
    return d1;
  }
  if (kind == 3) {
    const double a1 = g(1) * g(5);
    const double a2 = g(10) * g(11);
    const double a = a2 > 1.0e-6 ? (a1 + a2) / 2.0 : a1;
    return std::sqrt(4.0 * a / 3.14159);
  }
  return 0.0;
}

}  // namespace zanto
