// The small computations between the model input processors: surface loads
// of membranes and shells, running length along node sets, the default
// length unit and the end time of the load control.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/input_processing_steps.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

TEST(InputProcessingSteps, SurfaceLoadsReplaceLineLoadsOfMembranesAndShellsOnly) {
  // Five elements, two load cases, six values per element.
  const IV types = {15, 9, 24, 25, 18};
  const int n = 5, nldcs = 2;
  RV surloa(6 * n * nldcs), disloa(6 * n * nldcs, -1.0);
  for (std::size_t k = 0; k < surloa.size(); ++k) surloa[k] = static_cast<double>(k + 1);
  CPYSLO(n, nldcs, types.data(), surloa.data(), disloa.data());
  for (int l = 0; l < nldcs; ++l)
    for (int i = 0; i < n; ++i) {
      const bool surface = types[i] == 9 || types[i] == 24 || types[i] == 25;
      for (int k = 0; k < 6; ++k) {
        const std::size_t at = static_cast<std::size_t>(6 * (l * n + i) + k);
        EXPECT_EQ(disloa[at], surface ? surloa[at] : -1.0) << l << " " << i << " " << k;
      }
    }
}

TEST(InputProcessingSteps, SetLengthRunsAlongEachSet) {
  // Nodes on a bent line; set 1 = 1, 2, 3, 4; set 2 = 4, 1; set 3 empty.
  const RV xyz = {0, 0, 0, 3, 4, 0, 3, 4, 12, 0, 0, 12};
  const IV mpmnset = {1, 5, 7, 7};
  const IV mnset = {1, 2, 3, 4, 4, 1};
  RV len(6, -1.0);
  SETLEN(3, mpmnset.data(), mnset.data(), len.data(), xyz.data());
  auto d = [&](int a, int b) {
    double s = 0.0;
    for (int c = 0; c < 3; ++c) s += std::pow(xyz[3 * (a - 1) + c] - xyz[3 * (b - 1) + c], 2);
    return std::sqrt(s);
  };
  const double l12 = d(1, 2), l23 = d(2, 3), l34 = d(3, 4);
  EXPECT_EQ(len, (RV{0.0, l12, l12 + l23, l12 + l23 + l34, 0.0, d(4, 1)}));
}

TEST(InputProcessingSteps, DefaultLengthUnitFromTheThinnestGeometry) {
  // Pipes (type 1): the third value is the wall thickness.
  struct Case {
    double wall;
    double unit;
  };
  const double at = static_cast<double>(0.1f);
  const Case cases[] = {{0.040, 1.0}, {at, 1.0}, {std::nextafter(at, 1.0), 1000.0}, {25.0, 1000.0}};
  for (const Case& c : cases) {
    const IV types = {1, 1};
    const RV geo = {1.0, 1.2, 30.0, 0.0, 1.0, 0.8, c.wall, 0.0};
    int ierr = 0;
    EXPECT_EQ(DEFULN(2, 4, geo.data(), types.data(), 0, ierr), c.unit) << c.wall;
    EXPECT_EQ(ierr, 0);
  }
  // No geometry with a characteristic dimension: millimetres.
  int ierr = 0;
  EXPECT_EQ(DEFULN(0, 4, nullptr, nullptr, 0, ierr), 1000.0);
}

TEST(InputProcessingSteps, EndTimeIsTheLastFilledRow) {
  struct Case {
    RV firsts;  // first value of each row
    double end;
  };
  const Case cases[] = {
      {{10, 20, 0}, 20},
      {{0, 20, 30}, 0},
      {{1e-21, 5, 0}, 0},
      {{1e-20, 5, 0}, 5},
      // Every row filled: the scan ends at the table's last row.
      {{10, 20, 30}, 30},
  };
  for (const Case& c : cases) {
    RV table(10 * c.firsts.size() + 10, 99.0);  // a row behind the table
    for (std::size_t r = 0; r < c.firsts.size(); ++r) table[10 * r] = c.firsts[r];
    EXPECT_EQ(ENDTIM(table.data(), static_cast<int>(c.firsts.size())), c.end);
  }
}

}  // namespace
}  // namespace zanto
