// Capacity ratio of a heated tube under internal pressure: the yield share
// left beside the hoop stress, sqrt(a^2 - 0.75 x^2) / a (von Mises with the
// hoop stress x), and the pressure stored for the element.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "loads/accidental/heated_tube_capacity.h"

namespace zanto {
namespace {

TEST(HeatedTube, YieldRatio) {
  struct Case {
    double x, a, ratio;
  };
  const double lim = 2.0 / 0.8660254037844386;  // x at which nothing is left for a = 2
  const Case cases[] = {
      {0.0, 2.0, 1.0},
      {1.0, 2.0, std::sqrt(4.0 - 0.75) / 2.0},
      {-1.0, 2.0, std::sqrt(4.0 - 0.75) / 2.0},
      {lim, 2.0, 1e-6},
      {lim * 1.5, 2.0, 1e-6},
  };
  for (const auto& c : cases) EXPECT_NEAR(Loa_YieldRatio(c.x, c.a), c.ratio, 1e-12) << c.x;
}

// Element 2 of geometry 1 (diameter 1.0, wall 0.02): the hoop stress of
// pressure p is p R / c = 25 p.
TEST(HeatedTube, PressureRatioAndTarget) {
  const std::vector<std::int32_t> melgeo = {2, 1}, mgetyp_tube = {1, 3}, mgetyp_other = {2, 1};
  const std::vector<double> tcrgeo = {1.0, 0.0, 0.02, 0.0, 0.3, 0.0, 0.01, 0.0};
  struct Case {
    const char* name;
    std::vector<double> record;
    const std::vector<std::int32_t>* mgetyp;
    double ratio;
    int column;  // 0: nothing stored
  };
  const double a = 100.0;
  const Case cases[] = {
      {"tube, column 1", {2.0, 0.0, 0.0}, &mgetyp_tube, std::sqrt(a * a - 0.75 * 2500) / a, 1},
      {"tube, column 3", {2.0, 0.0, 3.0}, &mgetyp_tube, std::sqrt(a * a - 0.75 * 2500) / a, 3},
      {"not a tube", {2.0, 0.0, 0.0}, &mgetyp_other, 1.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> target(3 * 4, 0.0);
    double ratio = 0.0;
    int ierr = 5;
    LOA_0131(2, c.record.data(), 0.0, nullptr, 0, target.data(), melgeo.data(), tcrgeo.data(), 4,
             c.mgetyp->data(), a, ratio, 3, 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(ratio, c.ratio, 1e-12);
    std::vector<double> want(12, 0.0);
    if (c.column > 0) want[3 * (c.column - 1) + 1] = 2.0;
    EXPECT_EQ(target, want);
  }
}

// The pressure follows its time history: a point table from (0, 0) to
// (10, 1) gives half of it at time 5; a history that cannot be evaluated
// fails.
TEST(HeatedTube, PressureOverTime) {
  const std::vector<std::int32_t> melgeo = {1}, mgetyp = {1};
  const std::vector<double> tcrgeo = {1.0, 0.0, 0.02, 0.0};
  const std::vector<double> timhst = {1, 2, 0, 0, 10, 1, 0, 0, 0, 0, 0, 0};
  std::vector<double> target(1, 0.0);
  double ratio = 0.0;
  int ierr = 0;
  const std::vector<double> record = {2.0, 1.0, 0.0};
  LOA_0131(1, record.data(), 5.0, timhst.data(), 6, target.data(), melgeo.data(), tcrgeo.data(),
           4, mgetyp.data(), 100.0, ratio, 1, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(target[0], 1.0, 1e-12);
  EXPECT_NEAR(ratio, std::sqrt(1e4 - 0.75 * 625) / 100.0, 1e-12);
  const std::vector<double> broken = {2.0, 2.0, 0.0};  // row 2: type 0
  LOA_0131(1, broken.data(), 5.0, timhst.data(), 6, target.data(), melgeo.data(), tcrgeo.data(),
           4, mgetyp.data(), 100.0, ratio, 1, 6, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
