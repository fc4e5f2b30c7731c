// Test support: 3 x 3 rotation matrices, stored column by column.
#pragma once

#include <cmath>
#include <vector>

namespace zanto {

// Rotation by the angle phi about the axis n (any length): R v turns v.
inline std::vector<double> rotation_about(std::vector<double> n, double phi) {
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (double& x : n) x /= len;
  const double c = std::cos(phi), s = std::sin(phi);
  const double k[3][3] = {{0, -n[2], n[1]}, {n[2], 0, -n[0]}, {-n[1], n[0], 0}};
  std::vector<double> r(9);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i + 3 * j] = (i == j ? c : 0.0) + s * k[i][j] + (1 - c) * n[i] * n[j];
  return r;
}

// The transpose of a 3 x 3 matrix.
inline std::vector<double> transpose3(const std::vector<double>& a) {
  std::vector<double> t(9);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i + 3 * j] = a[j + 3 * i];
  return t;
}

}  // namespace zanto
