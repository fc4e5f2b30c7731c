// The share of a member under water: the wet share of its load points and
// the submerged share of a circular section by its depth and inclination.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loads/hydro/section_submergence.h"

namespace zanto {
namespace {

// A member transformation (column-major) whose local x axis rises at the
// angle a (radians) from the horizontal X axis in the XZ plane.
std::vector<double> section_submergence_axis(double a) {
  std::vector<double> t(9, 0.0);
  t[0] = std::cos(a), t[6] = std::sin(a);  // local x = (cos a, 0, sin a)
  t[4] = 1.0;                              // local y = Y
  t[2] = -std::sin(a), t[8] = std::cos(a);
  return t;
}

TEST(SectionSubmergence, WetShareOfThePoints) {
  const double z[] = {-1.0, 0.0, 1.0, -2.0};
  EXPECT_DOUBLE_EQ(WetFrac_Pts(z, 4, 2.0, 3.0), 2.0 / 4.0 * 6.0);
  // A point exactly at the surface is dry; no points, no share.
  EXPECT_DOUBLE_EQ(WetFrac_Pts(z + 1, 2, 1.0, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(WetFrac_Pts(z, 0, 1.0, 1.0), 0.0);
}

TEST(SectionSubmergence, SubmergedShareOfACircularSection) {
  const double pi = std::acos(-1.0);
  struct Case {
    const char* name;
    double angle, zrel, d, expected;
  };
  const double h20 = std::cos(20.0 * pi / 180.0) * 0.5;
  const Case cases[] = {
      {"horizontal, above the surface", 0.0, 1.0, 1.0, 0.0},
      {"horizontal, touching from above", 0.0, 0.5, 1.0, 0.0},
      {"horizontal, deep", 0.0, -1.0, 1.0, 1.0},
      {"horizontal, centre at the surface", 0.0, 0.0, 1.0, 0.5},
      {"horizontal, a quarter under water", 0.0, 0.25, 1.0, 0.25},
      {"20 degrees, centre below", 20.0 * pi / 180.0, -0.1, 1.0, (h20 + 0.1) / (2 * h20)},
      // From 30 degrees on a member has no vertical extent.
      {"vertical, just below", pi / 2, -0.1, 1.0, 1.0},
      {"vertical, just above", pi / 2, 0.1, 1.0, 0.0},
      {"40 degrees, at the surface", 40.0 * pi / 180.0, 0.0, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> t = section_submergence_axis(c.angle);
    EXPECT_NEAR(SubFrac_Circ(c.zrel, c.d, t.data()), c.expected, 1e-12);
  }
}

}  // namespace
}  // namespace zanto
