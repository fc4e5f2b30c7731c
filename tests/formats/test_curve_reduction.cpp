// Curve reduction while a curve is read, and the hydrostatic pressure on a
// shell element below a water level.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "formats/curve_reduction.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using RV = std::vector<double>;

class CurveReduction : public TerminalTest {};

TEST_F(CurveReduction, RemovesPointsOnStraightSegments) {
  struct Case {
    RV curve;  // dependent, independent per point
    int kept;
    RV result;
  };
  const Case cases[] = {
      {{0, 0, 1, 1, 2, 2, 3, 3}, 2, {0, 0, 3, 3, 0, 0, 0, 0}},
      {{0, 0, 1, 1, 2, 1.5, 3, 3}, 4, {0, 0, 1, 1, 2, 1.5, 3, 3}},
      // Two points of equal independent value: the curve stays as it is.
      {{0, 0, 1, 1, 2, 1, 3, 3}, 4, {0, 0, 1, 1, 2, 1, 3, 3}},
      // The origin stays even on a straight line.
      {{-1, -1, 0, 0, 1, 1}, 3, {-1, -1, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    int p = static_cast<int>(c.curve.size()) / 2, ierr = 0;
    RV out(c.curve.size(), 9.0);
    MSC_0093(p, c.curve.data(), out.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(p, c.kept);
    EXPECT_EQ(out, c.result);
  }
}

TEST_F(CurveReduction, TooManyPoints) {
  RV curve(2 * 10001, 1.0), out(2 * 10001);
  int p = 10001, ierr = 0;
  MSC_0093(p, curve.data(), out.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "\n*** ERROR IN MSC_0093  ***\n*** Too many points in curve   ***\n"
            "    Number of points :      10001\n    Max Limit        :      10000\n");
  EXPECT_EQ(out[5], 1.0);
}

TEST(HydrostaticPressure, BelowAndAboveTheLevel) {
  const std::vector<std::int32_t> mnpc = {1, 2, 3, 4, 1, 2};
  const std::vector<std::int32_t> mpmnpc = {1, 5, 7};
  RV tcoord = {0, 0, -10, 1, 0, -10, 1, 1, -10, 0, 1, -10};
  int ierr = 0;
  EXPECT_DOUBLE_EQ(HYDPRS(1, mnpc.data(), mpmnpc.data(), 1025, 1, 0.0, tcoord.data(), 6, ierr),
                   -100552.5);
  EXPECT_DOUBLE_EQ(HYDPRS(1, mnpc.data(), mpmnpc.data(), 1025, 2, 0.0, tcoord.data(), 6, ierr),
                   100552.5);
  EXPECT_EQ(HYDPRS(1, mnpc.data(), mpmnpc.data(), 1025, 3, 0.0, tcoord.data(), 6, ierr), 0.0);
  EXPECT_EQ(HYDPRS(2, mnpc.data(), mpmnpc.data(), 1025, 1, 0.0, tcoord.data(), 6, ierr), 0.0);
  for (int k = 0; k < 4; ++k) tcoord[static_cast<std::size_t>(3 * k + 2)] = 1.0;
  EXPECT_EQ(HYDPRS(1, mnpc.data(), mpmnpc.data(), 1025, 1, 0.0, tcoord.data(), 6, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
}

TEST(ProjectedLength, EccentricBeam) {
  // Nodes 10 apart along x; end 1 shifted by -1 in x, end 2 by +2 in y.
  const std::vector<std::int32_t> mnpc = {1, 2}, mpmnpc = {1, 3}, melecc = {1, 2};
  const RV tcoord = {0, 0, 0, 10, 0, 0};
  const RV ecc = {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  int ierr = 0;
  const double len = PRJLEN(1, mnpc.data(), mpmnpc.data(), melecc.data(), ecc.data(),
                            tcoord.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  // The eccentric axis from (-1,0,0) to (10,2,0); the nodes project onto it.
  const double ax = 11, ay = 2, l = std::sqrt(ax * ax + ay * ay);
  const double s1 = (1 * ax) / (l * l), s2 = (11 * ax) / (l * l);
  EXPECT_NEAR(len, (s2 - s1) * l, 1e-12);
}

}  // namespace
}  // namespace zanto
