// Line loads distributed onto a vertical table of levels.
#include "loads/hydro/level_distribution.h"

#include <algorithm>
#include <vector>

#include "loads/waves/grid_axis_location.h"

namespace zanto {

namespace {

// The distribution of `count` line loads along the same member at once:
// load c varies from q1[c] to q2[c] and goes to word column + c. The levels
// are located once for all of them; each load's shares are formed and added
// as for a load alone.
void distribute(double z1, double z2, double L, const double* q1, const double* q2, int count,
                const double* levels, int m, int column, double* table) {
  if (m < 1) return;
  // The levels in a row of their own (kept by the thread: the wave loads
  // call this for every beam at every step).
  thread_local std::vector<double> t;
  if (t.size() < static_cast<std::size_t>(m)) t.resize(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i) t[i] = levels[4 * i];
  const auto add = [&](int c, int level, double v) {
    table[4 * (level - 1) + column - 1 + c] += v;
  };
  double zl = z1, zu = z2;
  const bool swapped = zl > zu;
  if (swapped) std::swap(zl, zu);
  if (zu <= t[0] || zl >= t[m - 1]) return;
  const auto lower = [&](int c) { return swapped ? q2[c] : q1[c]; };
  const auto upper = [&](int c) { return swapped ? q1[c] : q2[c]; };
  int i1 = 0, i2 = 0, j1 = 0, j2 = 0;
  double f = 0.0, g = 0.0;
  if (zu - zl <= 1e-6) {
    GWF_Locate(zl, t.data(), m, i1, i2, f);
    for (int c = 0; c < count; ++c) {
      const double R = (lower(c) + upper(c)) * L / 2.0;
      add(c, i1, (1.0 - f) * R);
      add(c, i2, f * R);
    }
    return;
  }
  // Intensity per height along the member, clipped to the table.
  const double span = zu - zl;
  const double per_height = L / span;
  const double z0 = zl;
  zl = std::max(zl, t[0] + 1e-6);
  zu = std::min(zu, t[m - 1] - 1e-6);
  GWF_Locate(zl, t.data(), m, i1, i2, f);
  GWF_Locate(zu, t.data(), m, j1, j2, g);
  for (int c = 0; c < count; ++c) {
    const double q0 = lower(c), slope = (upper(c) - lower(c)) / span;
    const auto q = [&](double z) { return (q0 + slope * (z - z0)) * per_height; };
    if (i1 == j1) {
      const double R = (zu - zl) * (q(zl) + q(zu)) / 2.0;
      add(c, i1, (1.0 - f) * R);
      add(c, i2, f * R);
      continue;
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
    add(c, i1, (1.0 - f) * lo);
    add(c, i2, f * lo);
    add(c, i2, hi);
    for (int i = i2; i < j1; ++i) {
      shares(t[i - 1], t[i], lo, hi);
      add(c, i, lo);
      add(c, i + 1, hi);
    }
    shares(t[j1 - 1], zu, lo, hi);
    add(c, j1, lo);
    add(c, j1, (1.0 - g) * hi);
    add(c, j2, g * hi);
  }
}

}  // namespace

void Prof_Distrib(double z1, double z2, double L, double q1, double q2, const double* levels,
                  int m, int column, double* table) {
  distribute(z1, z2, L, &q1, &q2, 1, levels, m, column, table);
}

void Prof_Distrib3(double z1, double z2, double L, const double* q1, const double* q2,
                   const double* levels, int m, int column, double* table) {
  distribute(z1, z2, L, q1, q2, 3, levels, m, column, table);
}

}  // namespace zanto
