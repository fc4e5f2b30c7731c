// Capacity and effective radius of spud-can soils.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "soil/spud_can.h"

namespace zanto {
namespace {

// A sand column: preload, total radius, apex angle, friction angle,
// cohesion, effective unit weight.
std::vector<double> spc_sand(double vpre, double rtot, double apex, double phi, double c,
                             double gamma) {
  std::vector<double> v(60, 0.0);
  v[0] = vpre, v[1] = rtot, v[2] = apex, v[7] = phi, v[8] = c, v[9] = gamma, v[49] = 8;
  return v;
}

TEST(SpudCanCapacity, FlatSandBaseTakesTheFullRadiusAndStoresItsCapacity) {
  std::vector<double> v = spc_sand(1.0e6, 5.0, 90.0, 30.0, 2.0, 10.0);
  const double pi = std::numbers::pi, phi = pi / 6.0;
  const double nq = std::exp(pi * std::tan(phi)) * std::pow(std::tan(pi / 4 + phi / 2), 2);
  const double expected =
      2.0 * pi * 25.0 * (nq * 1.5 - 1.0) / std::tan(phi) +
      10.0 * 2.5057475985742683 * (nq - 1.0) * std::tan(phi) * 125.0;
  double reff = 0.0, v0 = 0.0;
  SPUCAP(v.data(), 0.3, reff, v0);
  EXPECT_EQ(reff, 5.0);
  EXPECT_NEAR(v0, expected, 1e-9 * expected);
  EXPECT_EQ(v[0], v0);
}

TEST(SpudCanCapacity, ConeWithoutCohesionCarriesItsPreloadAtZeroPlasticDisplacement) {
  std::vector<double> v = spc_sand(2.0e6, 50.0, 60.0, 32.0, 0.0, 9.0);
  double reff0 = 0.0, v00 = 0.0;
  SPUCAP(v.data(), 0.0, reff0, v00);
  EXPECT_NEAR(v00, 2.0e6, 1e-6);
  EXPECT_EQ(v[0], 2.0e6);  // a cone keeps its preload
  // Half the penetration left: half the radius, an eighth of the capacity.
  const double h = reff0 / std::tan(60.0 * std::numbers::pi / 180.0);
  double reff = 0.0, v0 = 0.0;
  SPUCAP(v.data(), h / 2.0, reff, v0);
  EXPECT_NEAR(reff, reff0 / 2.0, 1e-9 * reff0);
  EXPECT_NEAR(v0, 2.0e6 / 8.0, 1e-6);
}

TEST(SpudCanCapacity, CohesionLowersThePenetrationCapacityOfACone) {
  std::vector<double> v = spc_sand(2.0e6, 50.0, 60.0, 32.0, 5.0, 9.0);
  double reff = 0.0, v0 = 0.0;
  SPUCAP(v.data(), 0.0, reff, v0);
  EXPECT_GT(v0, 0.0);
  EXPECT_LT(v0, 2.0e6);
}

TEST(SpudCanCapacity, ConeThatReachesTheTotalRadiusStopsThere) {
  std::vector<double> v = spc_sand(2.0e6, 1.0, 60.0, 32.0, 0.0, 9.0);
  double r1 = 0.0, c1 = 0.0, r2 = 0.0, c2 = 0.0;
  SPUCAP(v.data(), 0.0, r1, c1);
  SPUCAP(v.data(), 0.5, r2, c2);
  EXPECT_EQ(r1, 1.0);
  EXPECT_EQ(r2, 1.0);
  EXPECT_DOUBLE_EQ(c1, c2);
  EXPECT_LT(c1, 2.0e6);
}

TEST(SpudCanCapacity, ClayTakesItsOwnValuesAndOtherTypesNothing) {
  std::vector<double> v(60, 0.0);
  v[0] = 3.0e6, v[1] = 7.5, v[49] = 9;
  double reff = -1.0, v0 = -1.0;
  SPUCAP(v.data(), 0.2, reff, v0);
  EXPECT_EQ(reff, 7.5);
  EXPECT_EQ(v0, 3.0e6);
  v[49] = 3;
  reff = -1.0, v0 = -1.0;
  SPUCAP(v.data(), 0.2, reff, v0);
  EXPECT_EQ(reff, -1.0);
  EXPECT_EQ(v0, -1.0);
}

}  // namespace
}  // namespace zanto
