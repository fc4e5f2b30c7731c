// A straight 3-D beam element and its section, for tests that assemble and
// solve small frames.
#pragma once

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace zanto::frame_beams {

using P3 = std::array<double, 3>;

struct Section {
  double e = 2.1e11, g = 8.1e10, a = 1.0e-2, iy = 8.0e-5, iz = 5.0e-5, j = 1.2e-4;
};

inline P3 cross(const P3& a, const P3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline P3 unit(const P3& a) {
  const double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  return {a[0] / n, a[1] / n, a[2] / n};
}

// Global 12 x 12 matrix (column by column) of a straight beam between two
// points, dofs ux, uy, uz, rx, ry, rz of end 1 then of end 2: the elastic
// stiffness plus the consistent geometric stiffness of the axial force N
// (tension positive), so that compression softens bending in both planes.
inline std::vector<double> beam_matrix(const P3& x1, const P3& x2, const Section& s,
                                       double axial = 0.0) {
  const P3 d = {x2[0] - x1[0], x2[1] - x1[1], x2[2] - x1[2]};
  const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const P3 ex = unit(d);
  const bool vertical = std::fabs(d[0]) < 1e-12 && std::fabs(d[1]) < 1e-12;
  const P3 ey = unit(cross(vertical ? P3{0.0, 1.0, 0.0} : P3{0.0, 0.0, 1.0}, ex));
  const P3 ez = cross(ex, ey);

  std::vector<double> k(144, 0.0);
  auto add = [&](int i, int j, double v) {
    k[i + 12 * j] += v;
    if (i != j) k[j + 12 * i] += v;
  };
  const double ea = s.e * s.a / l, gj = s.g * s.j / l;
  add(0, 0, ea); add(6, 6, ea); add(0, 6, -ea);
  add(3, 3, gj); add(9, 9, gj); add(3, 9, -gj);
  // Bending in the local x-y plane (v, rz) and in the x-z plane (w, ry).
  for (const auto& [v1, r1, v2, r2, ei, sg] :
       {std::tuple{1, 5, 7, 11, s.e * s.iz, 1.0}, std::tuple{2, 4, 8, 10, s.e * s.iy, -1.0}}) {
    const double c12 = 12 * ei / (l * l * l), c6 = sg * 6 * ei / (l * l);
    const double c4 = 4 * ei / l, c2 = 2 * ei / l;
    add(v1, v1, c12); add(v2, v2, c12); add(v1, v2, -c12);
    add(v1, r1, c6); add(v1, r2, c6); add(r1, v2, -c6); add(v2, r2, -c6);
    add(r1, r1, c4); add(r2, r2, c4); add(r1, r2, c2);
    const double q = axial / (30 * l), g3 = sg * 3 * l;
    add(v1, v1, 36 * q); add(v2, v2, 36 * q); add(v1, v2, -36 * q);
    add(v1, r1, g3 * q); add(v1, r2, g3 * q); add(r1, v2, -g3 * q); add(v2, r2, -g3 * q);
    add(r1, r1, 4 * l * l * q); add(r2, r2, 4 * l * l * q); add(r1, r2, -l * l * q);
  }

  // K_global = T' K T, rows of each 3 x 3 block of T the local axes.
  const std::array<P3, 3> axes = {ex, ey, ez};
  auto t = [&](int i, int j) { return i / 3 == j / 3 ? axes[i % 3][j % 3] : 0.0; };
  std::vector<double> kt(144, 0.0), kg(144, 0.0);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      for (int m = 0; m < 12; ++m) kt[i + 12 * j] += k[i + 12 * m] * t(m, j);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      for (int m = 0; m < 12; ++m) kg[i + 12 * j] += t(m, i) * kt[m + 12 * j];
  return kg;
}

}  // namespace zanto::frame_beams
