#include "loads/wind/wind_section_angle.h"

#include <cmath>

namespace zanto {

void LOA_2011(const double* v, const double* t, double* local, double& angle, int, int&) {
  for (int i = 0; i < 3; ++i) local[i] = t[i] * v[0] + t[i + 3] * v[1] + t[i + 6] * v[2];
  angle = std::atan2(local[2], -local[1]) * 180.0 / 3.14159;
  if (angle < -180.0) angle += 360.0;
  if (angle > 180.0) angle -= 360.0;
}

}  // namespace zanto
