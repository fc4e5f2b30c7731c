// Integration points of the distributed hydrodynamic loads: values spread
// from the two element ends, and point values back to end intensities.
#include <gtest/gtest.h>

#include <vector>

#include "loads/hydro/integration_points.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

TEST(IntegrationPoints, SpreadBetweenTheEnds) {
  // Columns of two values; on entry column 1 holds end 1 and column 2 end 2,
  // whatever the further columns hold.
  struct Case {
    int np;
    std::vector<double> in, out;
  };
  const Case cases[] = {
      {1, {0, 2, 4, 10}, {2, 6}},
      {2, {0, 2, 4, 10}, {0, 2, 4, 10}},
      {3, {0, 2, 4, 10, 99, 99}, {0, 2, 2, 6, 4, 10}},
      {5, {0, 0, 8, 4, -1, -1, -1, -1, -1, -1}, {0, 0, 2, 1, 4, 2, 6, 3, 8, 4}},
  };
  for (const Case& c : cases) {
    std::vector<double> v = c.in;
    IntPt_Fill(c.np, v.data(), 2);
    for (std::size_t i = 0; i < c.out.size(); ++i) EXPECT_DOUBLE_EQ(v[i], c.out[i]) << c.np;
  }
  // One value a point: ends 0 and 2 give 0, 1, 2 at three points and 1 at
  // the single midpoint.
  std::vector<double> three = {0, 2, 7};
  IntPt_Fill(3, three.data(), 1);
  EXPECT_EQ(three, (std::vector<double>{0, 1, 2}));
  std::vector<double> one = {0, 2};
  IntPt_Fill(1, one.data(), 1);
  EXPECT_EQ(one[0], 1.0);
}

class EndValues : public TerminalTest {};

TEST_F(EndValues, PointValuesGiveTheEndIntensitiesOfTheSameEndForces) {
  // Three points along a member of length 4 (not along an axis). With
  // R1 = int q N1, R2 = int q N2 over xi = 0..1 (N1 = 1 - 3 xi^2 + 2 xi^3,
  // N2 = 3 xi^2 - 2 xi^3) a linear q has R1 = 7/20 q1 + 3/20 q2 and
  // R2 = 3/20 q1 + 7/20 q2. A triangle 0, 1, 0 has R1 = R2 = 1/4 (by hand:
  // int_0^1/2 2 xi N1 + int_1/2^1 2 (1 - xi) N1 = 1/4), the consistent end
  // forces of a uniform 1/2, so q1 = q2 = 1/2. The shape-function integrals
  // carry single-precision constants: agreement to 1e-6.
  const std::vector<double> P = {0, 0, 0, 1.2, 1.6, 0, 2.4, 3.2, 0};
  struct Case {
    const char* what;
    std::vector<double> F;
    std::vector<double> ends;
  };
  const Case cases[] = {
      {"uniform", {3, -2, 1, 3, -2, 1, 3, -2, 1}, {3, -2, 1, 3, -2, 1}},
      {"linear", {1, 0, -4, 2, 1, -2, 3, 2, 0}, {1, 0, -4, 3, 2, 0}},
      {"triangle", {0, 0, 0, 1, 0, 0, 0, 0, 0}, {0.5, 0, 0, 0.5, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<double> F = c.F;
    int ierr = 0;
    Int2EndVal(P.data(), 3, F.data(), kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0) << c.what;
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(F[i], c.ends[i], 1e-6) << c.what << i;
  }
  // Two points are the ends already; one point is a uniform load.
  std::vector<double> two = {1, 2, 3, 4, 5, 6};
  int ierr = 0;
  Int2EndVal(P.data(), 2, two.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(two, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  std::vector<double> single = {1, 2, 3, 0, 0, 0};
  Int2EndVal(P.data(), 1, single.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(single, (std::vector<double>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(EndValues, FirstAndLastPointTogetherIsAZeroLength) {
  const std::vector<double> P = {1, 1, 1, 2, 2, 2, 1, 1, 1 + 1e-31};
  std::vector<double> F = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  int ierr = -2;
  Int2EndVal(P.data(), 3, F.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(F, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(printed(), "*** ERROR IN Int2EndVal ***\nZero Length\n");
}

}  // namespace
}  // namespace zanto
