// Centres of point sets (see weighted_points.h).
#include "numerics/weighted_points.h"

namespace zanto {

void Pnt_Mean(const double* points, int n, double* mean) {
  mean[0] = mean[1] = mean[2] = 0.0;
  // The mean is already zeroed, so an empty set returns 0 without dividing by n.
  if (n <= 0) return;
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) mean[c] += points[3 * i + c];
  for (int c = 0; c < 3; ++c) mean[c] /= n;
}

void Wght_Centre(int n, const double* records, double* centre, double* m, int mode, int, int&) {
  double total = 0.0;
  for (int i = 0; i < n; ++i) total += records[4 * i];
  for (int c = 0; c < 3; ++c) centre[c] = 0.0;
  for (int c = 0; c < 6; ++c) m[c] = 0.0;
  // Also catches negative totals, and returns before the division by the total.
  if (total < 1e-30) {
    if (mode == 1) m[0] = m[1] = m[2] = total;
    return;
  }
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) centre[c] += records[4 * i] * records[4 * i + 1 + c];
  for (int c = 0; c < 3; ++c) centre[c] /= total;
  m[0] = m[1] = m[2] = total;
  // A second pass is needed because the moments refer to the finished centre. Weights 1 and 3 at x
  // = 0 and x = 4 on the x axis give centre 3, m[3] = 0 and m[4] = m[5] = 1 * 9 + 3 * 1 = 12.
  for (int i = 0; i < n; ++i) {
    const double w = records[4 * i];
    const double dx = records[4 * i + 1] - centre[0];
    const double dy = records[4 * i + 2] - centre[1];
    const double dz = records[4 * i + 3] - centre[2];
    m[3] += w * (dy * dy + dz * dz);
    m[4] += w * (dx * dx + dz * dz);
    m[5] += w * (dx * dx + dy * dy);
  }
}

}  // namespace zanto
