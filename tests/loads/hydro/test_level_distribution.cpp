// A linearly varying line load distributed onto a table of levels: the
// resultant and its first moment about z = 0 are kept (closed-form integrals
// computed here), a horizontal member puts its resultant on the two levels
// around it, and a member outside the table adds nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loads/hydro/level_distribution.h"

namespace zanto {
namespace {

// Levels at the given heights, 4 words each.
std::vector<double> level_table(const std::vector<double>& z) {
  std::vector<double> t(4 * z.size(), 0.0);
  for (std::size_t i = 0; i < z.size(); ++i) t[4 * i] = z[i];
  return t;
}

TEST(LevelDistribution, ResultantAndMomentAreKept) {
  // A member of length L between heights z1 and z2 with intensities q1, q2
  // per length: resultant R = (q1 + q2) L / 2; its moment about z = 0 is
  // L (q1 (2 z1 + z2) + q2 (z1 + 2 z2)) / 6.
  const std::vector<double> z = {-30, -20, -12, -5, 0, 4};
  struct Case {
    const char* name;
    double z1, z2, L, q1, q2;
  } cases[] = {
      {"vertical, uniform, over several levels", -25, -1, 24, 3, 3},
      {"inclined, linear, downward", -2, -28, 52, 10, -4},
      {"ends on levels", -20, 0, 20, 1, 2},
  };
  for (const Case& c : cases) {
    std::vector<double> t = level_table(z);
    Prof_Distrib(c.z1, c.z2, c.L, c.q1, c.q2, t.data(), 6, 3, t.data());
    double R = 0.0, M = 0.0;
    for (std::size_t i = 0; i < z.size(); ++i) {
      R += t[4 * i + 2];
      M += t[4 * i + 2] * z[i];
      EXPECT_EQ(t[4 * i + 1], 0.0) << c.name;  // other columns untouched
      EXPECT_EQ(t[4 * i], z[i]) << c.name;
    }
    const double Rx = (c.q1 + c.q2) * c.L / 2.0;
    const double Mx = c.L * (c.q1 * (2 * c.z1 + c.z2) + c.q2 * (c.z1 + 2 * c.z2)) / 6.0;
    EXPECT_NEAR(R, Rx, 1e-5 * (1 + std::abs(Rx))) << c.name;
    EXPECT_NEAR(M, Mx, 1e-5 * (1 + std::abs(Mx))) << c.name;
  }
}

TEST(LevelDistribution, HorizontalMemberAndMembersOutside) {
  // At z = -10.5 between levels -12 and -5 (fraction 1.5 / 7): R = 4 x 6 =
  // 24 split 5.5/7 and 1.5/7.
  const std::vector<double> z = {-20, -12, -5, 0};
  std::vector<double> t = level_table(z);
  Prof_Distrib(-10.5, -10.5, 6.0, 3.0, 5.0, t.data(), 4, 2, t.data());
  EXPECT_NEAR(t[4 * 1 + 1], 24.0 * 5.5 / 7.0, 1e-12);
  EXPECT_NEAR(t[4 * 2 + 1], 24.0 * 1.5 / 7.0, 1e-12);
  EXPECT_EQ(t[1], 0.0);
  EXPECT_EQ(t[13], 0.0);
  // Entirely above the top or below the bottom level: nothing.
  for (double zz : {1.0, 0.0, -20.0, -25.0}) {
    std::vector<double> u = level_table(z);
    Prof_Distrib(zz, zz + (zz >= 0 ? 5.0 : -5.0), 5.0, 1.0, 1.0, u.data(), 4, 2, u.data());
    for (std::size_t i = 0; i < z.size(); ++i) EXPECT_EQ(u[4 * i + 1], 0.0) << zz;
  }
}

TEST(LevelDistribution, ThreeLoadsAtOnceAddAsEachAlone) {
  // The three force components of a member distributed together give the
  // same table, bit for bit, as each distributed alone: upward and downward
  // members, one clipped at both ends of the table, a horizontal one.
  const std::vector<double> z = {-30, -20, -12, -5, 0, 4};
  struct Case {
    double z1, z2, L;
  } cases[] = {{-25, -1, 24}, {-2, -28, 52}, {-40, 9, 49.5}, {-7.25, -7.25, 3}, {-12, 0, 13}};
  const double q1[3] = {1.5, -2.25, 7.0}, q2[3] = {-0.5, 3.75, 7.0};
  for (const Case& c : cases) {
    std::vector<double> alone = level_table(z), together = level_table(z);
    for (int k = 0; k < 3; ++k) {
      Prof_Distrib(c.z1, c.z2, c.L, q1[k], q2[k], alone.data(), 6, 2 + k, alone.data());
    }
    Prof_Distrib3(c.z1, c.z2, c.L, q1, q2, together.data(), 6, 2, together.data());
    for (std::size_t i = 0; i < alone.size(); ++i) {
      EXPECT_EQ(together[i], alone[i]) << c.z1 << " " << c.z2 << " word " << i;
    }
  }
}

}  // namespace
}  // namespace zanto
