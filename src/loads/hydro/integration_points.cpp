#include "loads/hydro/integration_points.h"

#include <cstddef>

namespace zanto {

void IntPt_Fill(int np, double* values, int len) {
  if (np == 1) {
    for (int i = 0; i < len; ++i) values[i] = 0.5 * (values[i] + values[len + i]);
    return;
  }
  if (np <= 2) return;
  const double* last = values + static_cast<std::ptrdiff_t>(len) * (np - 1);
  for (int j = 1; j < np - 1; ++j) {
    const double f = static_cast<double>(j) / (np - 1);
    double* col = values + static_cast<std::ptrdiff_t>(len) * j;
    for (int i = 0; i < len; ++i) col[i] = values[i] + f * (last[i] - values[i]);
  }
}

}  // namespace zanto
