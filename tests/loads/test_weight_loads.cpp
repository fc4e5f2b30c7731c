// Per-step weights: gravity increments, moving masses and direction codes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loads/weight_loads.h"

namespace zanto {
namespace {

// History 1 steps from 1 to 0 at t = 1 (a table), node 2 carries the weight.
struct WeightStep {
  std::vector<double> timhst{1, 3, 0, 1, 1, 1, 2, 0};
  std::vector<double> rec = std::vector<double>(24, 0.0);
  std::vector<double> cload = std::vector<double>(18, 0.0);
  std::vector<std::int32_t> mmov = std::vector<std::int32_t>(4, 0);
  std::vector<double> tmov = std::vector<double>(24, 0.0);
  const double g = -9.81;
  int count = 0;
  WeightStep(int direction, double mass, int history) {
    rec[0] = 1;
    rec[1] = 2;
    rec[2] = direction;
    rec[3] = mass;
    rec[4] = history;
    rec[7] = 1;
  }
  int point(double T) {
    int ierr = 0;
    count = 0;
    std::fill(cload.begin(), cload.end(), 0.0);
    LOA_4101(rec.data(), timhst.data(), 8, T, count, mmov.data(), tmov.data(), g, cload.data(), -1,
             ierr);
    return ierr;
  }
};

TEST(WeightLoads, PointWeightAddsItsGravityOnceAndTheOppositeWhenItsHistoryFalls) {
  WeightStep w(13, 4.0, 1);
  ASSERT_EQ(w.point(0.5), 0);
  EXPECT_DOUBLE_EQ(w.cload[6 + 2], 4.0 * 1.0 * w.g);
  ASSERT_EQ(w.point(0.5), 0);
  EXPECT_DOUBLE_EQ(w.cload[6 + 2], 0.0);
  ASSERT_EQ(w.point(2.0), 0);  // history 0
  EXPECT_DOUBLE_EQ(w.cload[6 + 2], -4.0 * w.g);
  EXPECT_EQ(w.count, 1);
  EXPECT_EQ(w.mmov[0], 2);
}

TEST(WeightLoads, DirectionCodesGiveTheMovingMasses) {
  struct Case {
    int direction;
    std::vector<double> masses;
    double fz;
  };
  const std::vector<Case> cases{{10, {4, 4, 4, 0, 0, 0}, 4},
                                {11, {4, 0, 0, 0, 0, 0}, 0},
                                {12, {0, 4, 0, 0, 0, 0}, 0},
                                {13, {0, 0, 4, 0, 0, 0}, 4}};
  for (const Case& c : cases) {
    WeightStep w(c.direction, 4.0, 1);
    ASSERT_EQ(w.point(0.0), 0);
    EXPECT_EQ(std::vector<double>(w.tmov.begin(), w.tmov.begin() + 6), c.masses) << c.direction;
    EXPECT_DOUBLE_EQ(w.cload[8], c.fz * w.g) << c.direction;
  }
}

TEST(WeightLoads, WeightWithoutHistoryOrPassiveAddsNothing) {
  WeightStep w(10, 4.0, 0);
  ASSERT_EQ(w.point(0.5), 0);
  EXPECT_EQ(w.cload, std::vector<double>(18, 0.0));
  EXPECT_EQ(std::vector<double>(w.tmov.begin(), w.tmov.begin() + 6), std::vector<double>(6, 0.0));
  WeightStep p(10, 4.0, 1);
  p.rec[7] = 0;
  ASSERT_EQ(p.point(0.5), 0);
  EXPECT_EQ(p.count, 0);
  EXPECT_EQ(p.cload, std::vector<double>(18, 0.0));
}

TEST(WeightLoads, BeamWeightHalvesItsMassToTheEnds) {
  WeightStep w(20, 2.0, 1);
  w.rec[0] = 2;
  w.rec[1] = 1;
  const std::vector<std::int32_t> meltyp{15}, mnpc{1, 3}, mpmnpc{1, 3}, melecc{0, 0};
  const std::vector<double> tcoord{0, 0, 0, 9, 9, 9, 3, 4, 0}, ecc(9, 0.0);
  int ierr = 0;
  LOA_4102(w.rec.data(), w.timhst.data(), 8, 0.5, w.count, w.mmov.data(), w.tmov.data(), w.g,
           w.cload.data(), meltyp.data(), mnpc.data(), mpmnpc.data(), melecc.data(), tcoord.data(),
           ecc.data(), -1, ierr);
  ASSERT_EQ(ierr, 0);
  const double half = 2.0 * 5.0 * 0.5;
  EXPECT_EQ(w.count, 2);
  EXPECT_EQ(w.mmov[0], 1);
  EXPECT_EQ(w.mmov[1], 3);
  EXPECT_DOUBLE_EQ(w.tmov[7], half);
  EXPECT_DOUBLE_EQ(w.cload[2], half * w.g);
  EXPECT_DOUBLE_EQ(w.cload[14], half * w.g);
  w.rec[2] = 21;
  ierr = 0;
  LOA_4102(w.rec.data(), w.timhst.data(), 8, 0.5, w.count, w.mmov.data(), w.tmov.data(), w.g,
           w.cload.data(), meltyp.data(), mnpc.data(), mpmnpc.data(), melecc.data(), tcoord.data(),
           ecc.data(), -1, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
