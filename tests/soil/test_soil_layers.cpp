// The layer count of a soil column: by format, up to the end marker, and
// never past the column.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "soil/soil_layers.h"

namespace zanto {
namespace {

std::vector<double> soil_column(double format, int layers, int stride, int length) {
  std::vector<double> c(static_cast<std::size_t>(length), 9.9e36);
  c[0] = 1, c[1] = format;
  for (int j = 0; j < layers; ++j) c[static_cast<std::size_t>(6 + stride * j)] = -j;
  return c;
}

TEST(SoilLayers, CountsTheRecordsBeforeTheEndMarker) {
  struct Case {
    const char* name;
    double format;
    int layers, stride, length, expected;
  };
  const Case cases[] = {
      {"format 1", 1, 4, 5, 60, 4},
      {"format 2", 2, 4, 3, 60, 4},
      // A format of its own keeps the record length of the call before.
      {"format 7 after format 2", 7, 3, 3, 60, 3},
      {"no end marker within the column", 1, 10, 5, 56, 0},
      {"word 7 still 9.9e36: no layers", 2, 0, 3, 60, 0},
      // The marker stands after record 1000, beyond the 1000 records looked at.
      {"1000 format-1 records without a marker among them", 1, 1000, 5, 6000, 0},
      {"999 records, then the marker", 1, 999, 5, 6000, 999},
  };
  for (const Case& c : cases) {
    const std::vector<double> col = soil_column(c.format, c.layers, c.stride, c.length);
    EXPECT_EQ(Soil_NPts(col.data(), c.length), c.expected) << c.name;
  }
  std::vector<double> nan_end = soil_column(1, 2, 5, 40);
  nan_end[16] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Soil_NPts(nan_end.data(), 40), 2);
}

}  // namespace
}  // namespace zanto
