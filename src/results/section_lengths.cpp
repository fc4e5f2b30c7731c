#include "results/section_lengths.h"

#include <cmath>
#include <cstddef>

namespace zanto {

void CFDSect_CumLen(int i1, int i2, const double* points, double r, double* values) {
  if (i2 < i1) return;
  const auto at = [](const double* p, int k) { return p + 3 * static_cast<std::ptrdiff_t>(k - 1); };
  values[i1 - 1] = 0.0;
  for (int k = i1 + 1; k <= i2; ++k) {
    const double* a = at(points, k - 1);
    const double* b = at(points, k);
    values[k - 1] = values[k - 2] + std::sqrt((b[0] - a[0]) * (b[0] - a[0]) +
                                              (b[1] - a[1]) * (b[1] - a[1]) +
                                              (b[2] - a[2]) * (b[2] - a[2]));
  }
  const double shift = r - values[i2 - 1];
  for (int k = i1; k <= i2; ++k) values[k - 1] += shift;
}

}  // namespace zanto
