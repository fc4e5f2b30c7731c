// Imperfection offsets of a member.
#include "model/meshes/imperfection_offsets.h"

#include <cmath>

#include "numerics/dense_inversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kPi = 3.14159;
constexpr double kTwoPi = 6.28318;

}  // namespace

void ImpShape(int shape, double angle, double a, double len, double s, double* offset) {
  double w = 0.0;
  double axial = 0.0;
  switch (shape) {
    case 0: w = a * len * std::sin(kPi * s); break;
    case 1: w = a * len * (std::sin(kPi * s) - std::sin(kTwoPi * s)); break;
    case 2: w = a * len * (std::sin(kPi * s) + std::sin(kTwoPi * s)); break;
    case 10:
    case 11: {
      const double r = a < len / 2.0 ? 0.501 * len : a;
      const double even = s * len - len / 2.0;
      double x = even;
      if (shape == 11) {
        const double half_angle = std::asin(len / (2.0 * r));
        x = r * std::sin((2.0 * s - 1.0) * half_angle);
        axial = x - even;
      }
      w = std::sqrt(r * r - x * x) - std::sqrt(r * r - len * len / 4.0);
      break;
    }
    default: break;
  }
  const double theta = (angle - 180.0) * kPi / 180.0;
  offset[0] = axial;
  offset[1] = -w * std::sin(theta);
  offset[2] = w * std::cos(theta);
}

void IMPCOO(int shape, double angle, double a, double len, double s, double* point,
            const double* t, int lpu, int& ierr) {
  double offset[3];
  ImpShape(shape, angle, a, len, s, offset);
  double work[3];
  int st = 0;
  VECTRA(t, offset, work, 3, 3, 1, 2, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN IMPCOO ***");
    ierr = -1;
    return;
  }
  for (int c = 0; c < 3; ++c) point[c] += offset[c];
}

}  // namespace zanto
