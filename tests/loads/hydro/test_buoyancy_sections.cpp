// Sectional buoyancy of circular members and the point of application of
// a member's buoyancy.
#include <gtest/gtest.h>

#include <cmath>

#include "loads/hydro/buoyancy_sections.h"

namespace zanto {
namespace {

const double kBuoyPi = std::acos(-1.0);
// Horizontal member along x, and a vertical one (entry 7 = 1).
constexpr double kBuoyHoriz[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr double kBuoyVert[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};

TEST(BuoyancySections, SubmergedAreaOfACircle) {
  // Half a circle at h = R; the segment of depth R/2 is
  // R^2 (pi/3 - sqrt(3)/4) by hand.
  const double D = 2.0, R = 1.0, full = 3.1415927;
  struct Case {
    double h, expected;
  };
  for (const Case& c : {Case{-0.1, 0.0}, Case{0.0, 0.0}, Case{R, kBuoyPi / 2},
                        Case{R / 2, R * R * (kBuoyPi / 3 - std::sqrt(3.0) / 4)},
                        Case{1.5 * R, full - R * R * (kBuoyPi / 3 - std::sqrt(3.0) / 4)},
                        Case{D, full}, Case{5.0, full}}) {
    EXPECT_NEAR(SubArea_Circ(D, c.h), c.expected, 1e-6) << c.h;
  }
  EXPECT_EQ(SubArea_Circ(0.0, 1.0), 0.0);
}

TEST(BuoyancySections, SubmergedHorizontalPipe) {
  // rho g pi D^2 / 4 = 1025 x 9.81 x 0.785398 = 7897.37 N/m for D 1.
  const double rho = 1025, g = 9.81, D = 1.0;
  const double q = rho * g * kBuoyPi * D * D / 4;
  EXPECT_NEAR(q, 7897.37, 0.01);
  struct Case {
    double z, dz, expected;
  };
  for (const Case& c : {Case{-3.0, 0.5, q}, Case{-0.5 - 1e-12, 0.0, q}, Case{0.5, 0.0, 0.0},
                        Case{2.0, 0.4, 0.0}, Case{0.0, 0.0, q / 2}}) {
    EXPECT_NEAR(Buoy_SecArea(c.z, kBuoyHoriz, D, rho, g, c.dz), c.expected, 1e-3) << c.z;
  }
  // A vertical member takes the full area once its lowest point is wet.
  EXPECT_NEAR(Buoy_AreaIncl(0.0, kBuoyVert, D, rho, g), q, 1e-3);
  EXPECT_EQ(Buoy_AreaIncl(0.01, kBuoyVert, D, rho, g), 0.0);
  EXPECT_EQ(Buoy_AreaIncl(-5.0, kBuoyHoriz, 0.0, rho, g), 0.0);
}

TEST(BuoyancySections, PointOfApplication) {
  // Member from (0, 0, -10) up to (4, 0, 10), given upper end first.
  const double X[6] = {4, 0, 10, 0, 0, -10};
  double c[3];
  // Half the points wet: a quarter of the way up.
  const double half[4] = {-2, -1, 1, 2};
  Buoy_Centre(half, 4, X, c);
  EXPECT_NEAR(c[0], 1.0, 1e-12);
  EXPECT_NEAR(c[2], -5.0, 1e-12);
  // None wet, or a single point: the mid-point.
  const double dry[4] = {1, 2, 3, 4};
  Buoy_Centre(dry, 4, X, c);
  EXPECT_NEAR(c[2], 0.0, 1e-12);
  Buoy_Centre(half, 1, X, c);
  EXPECT_NEAR(c[0], 2.0, 1e-12);
}

}  // namespace
}  // namespace zanto
