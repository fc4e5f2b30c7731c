#include "soil/soil_layers.h"

#include <cmath>

namespace zanto {

namespace {

// The record length of the previous call, kept for a column of another
// format.
int soil_layers_stride = 5;

}  // namespace

int Soil_NPts(const double* column, int length) {
  const double format = std::round(column[1]);
  if (format == 1.0) soil_layers_stride = 5;
  if (format == 2.0) soil_layers_stride = 3;
  constexpr int kMaxRecords = 1000;
  for (int n = 0; n < kMaxRecords; ++n) {
    const int at = 6 + n * soil_layers_stride;
    // The column ends before the end of its list: no count.
    if (at >= length) return 0;
    const double v = column[at];
    if (std::isnan(v) || v > 1e20) return n;
  }
  return 0;
}

}  // namespace zanto
