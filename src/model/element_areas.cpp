// Areas of three- and four-node element faces.
#include "model/element_areas.h"

#include <cmath>

#include "model/element_geometry.h"

namespace zanto {

namespace {

// Heron's formula on the side lengths. The magnitude under the root is
// taken, so rounding in a degenerate triangle gives a tiny area, not a
// non-number.
double heron(double a, double b, double c) {
  const double s = 0.5 * (a + b + c);
  return std::sqrt(std::fabs(s * (s - a) * (s - b) * (s - c)));
}

}  // namespace

double QUADAR(const double* p1, const double* p2, const double* p3, const double* p4) {
  const double diagonal = DIST2P(p1, p3);
  return heron(DIST2P(p1, p2), DIST2P(p2, p3), diagonal) +
         heron(DIST2P(p3, p4), DIST2P(p4, p1), diagonal);
}

double TRIAAR(const double* p1, const double* p2, const double* p3) {
  return heron(DIST2P(p1, p2), DIST2P(p2, p3), DIST2P(p3, p1));
}

}  // namespace zanto
