// Line loads distributed onto a vertical table of levels.
#include "loads/hydro/level_distribution.h"

#include <algorithm>
#include <vector>

#include "loads/waves/grid_axis_location.h"

namespace zanto {

void Prof_Distrib(double z1, double z2, double L, double q1, double q2, const double* levels,
                  int m, int column, double* table) {
  if (m < 1) return;
  std::vector<double> t(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i) t[i] = levels[4 * i];
  const auto add = [&](int level, double v) { table[4 * (level - 1) + column - 1] += v; };
  double zl = z1, zu = z2, ql = q1, qu = q2;
  if (zl > zu) {
    std::swap(zl, zu);
    std::swap(ql, qu);
  }
  if (zu <= t[0] || zl >= t[m - 1]) return;
  int i1 = 0, i2 = 0, j1 = 0, j2 = 0;
  double f = 0.0, g = 0.0;
  if (zu - zl <= 1e-6) {
    const double R = (ql + qu) * L / 2.0;
    GWF_Locate(zl, t.data(), m, i1, i2, f);
    add(i1, (1.0 - f) * R);
    add(i2, f * R);
    return;
  }
  // Intensity per height along the member, clipped to the table.
  const double per_height = L / (zu - zl);
  const double z0 = zl, q0 = ql, slope = (qu - ql) / (zu - zl);
  const auto q = [&](double z) { return (q0 + slope * (z - z0)) * per_height; };
  zl = std::max(zl, t[0] + 1e-6);
  zu = std::min(zu, t[m - 1] - 1e-6);
  GWF_Locate(zl, t.data(), m, i1, i2, f);
  GWF_Locate(zu, t.data(), m, j1, j2, g);
  if (i1 == j1) {
    const double R = (zu - zl) * (q(zl) + q(zu)) / 2.0;
    add(i1, (1.0 - f) * R);
    add(i2, f * R);
    return;
  }
  // The trapezoid rule on [za, zb]: (lower share, upper share).
  const auto shares = [&](double za, double zb, double& lo, double& hi) {
    const double qa = q(za), qb = q(zb);
    lo = (zb - za) * (qa / 3.0 + qb / 6.0);
    hi = (zb - za) * (qa / 6.0 + qb / 3.0);
  };
  double lo = 0.0, hi = 0.0;
  // Bottom part: the share at the member's end goes to the levels around it.
  shares(zl, t[i2 - 1], lo, hi);
  add(i1, (1.0 - f) * lo);
  add(i2, f * lo);
  add(i2, hi);
  for (int i = i2; i < j1; ++i) {
    shares(t[i - 1], t[i], lo, hi);
    add(i, lo);
    add(i + 1, hi);
  }
  shares(t[j1 - 1], zu, lo, hi);
  add(j1, lo);
  add(j1, (1.0 - g) * hi);
  add(j2, g * hi);
}

}  // namespace zanto
