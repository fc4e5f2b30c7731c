// Brace eccentricities at a joint moved onto the chord axis.
#include <gtest/gtest.h>

#include <vector>

#include "joints/joint_eccentricities.h"

namespace zanto {
namespace {

// Chord along z through node 2 (element 1 to node 1 below, element 2 to
// node 3 above); brace 3 from node 2 to node 4 with eccentricity entry 1 at
// its node-2 end.
struct EcJoint {
  std::vector<std::int32_t> mnpc{2, 1, 2, 3, 2, 4}, mpmnpc{1, 3, 5, 7}, melecc{0, 0, 0, 0, 1, 0};
  std::vector<std::int32_t> mexecc{7, 0, 0};
  std::vector<double> tcoord{0, 0, -5, 0, 0, 0, 0, 0, 5, 3, 0, -3.2};
  std::vector<double> ecc = std::vector<double>(27, 0.0);
  int necc = 1;
  int run(double ex, double ey, double ez) {
    ecc[0] = ex;
    ecc[1] = ey;
    ecc[2] = ez;
    int ierr = 0;
    MOD_0130(2, 1, 2, 3, mnpc.data(), mpmnpc.data(), melecc.data(), ecc.data(), tcoord.data(),
             0.5, mexecc.data(), necc, 3, 0, ierr);
    return ierr;
  }
};

TEST(JointEccentricities, BraceCrossingChordOneGetsTheOffsetAlongIt) {
  // The brace axis through (0.5, 0, -0.7) and (3, 0, -3.2) meets the chord
  // axis at z = -0.2: 0.2 along chord-1 from the node.
  EcJoint j;
  ASSERT_EQ(j.run(0.5, 0.0, -0.7), 0);
  EXPECT_EQ(j.necc, 2);
  EXPECT_EQ(j.melecc[4], 2);
  EXPECT_EQ(j.mexecc[1], 880002);
  EXPECT_NEAR(j.ecc[9], 0.0, 1e-12);
  EXPECT_NEAR(j.ecc[10], 0.0, 1e-12);
  EXPECT_NEAR(j.ecc[11], -0.2, 1e-12);
}

TEST(JointEccentricities, BraceAlreadyOnTheChordAxisKeepsItsEntry) {
  EcJoint j;
  ASSERT_EQ(j.run(0.0, 0.0, -0.2), 0);
  EXPECT_EQ(j.necc, 1);
  EXPECT_EQ(j.melecc[4], 1);
}

TEST(JointEccentricities, BraceMeetingTheChordAxisNowhereAheadLosesItsEntry) {
  // A brace perpendicular to the chord from (0.5, 0, 0) meets the chord axis
  // at the node itself, not ahead of it on either chord.
  EcJoint j;
  j.tcoord[9] = 3.0;
  j.tcoord[11] = 0.0;
  ASSERT_EQ(j.run(0.5, 0.0, 0.0), 0);
  EXPECT_EQ(j.necc, 1);
  EXPECT_EQ(j.melecc[4], 0);
}

}  // namespace
}  // namespace zanto
