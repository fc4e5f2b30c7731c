// Twist tracking of rotor-blade elements against their pitch elements: the
// set-up twist, the twist of each wind evaluation, its change since the
// set-up and the section rotation, and the refusal of another mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "loads/wind/blade_angles.h"

namespace zanto {
namespace {

// Axes of a beam along global z turned by `deg` about its own axis: local
// x = global z, local y = (cos, sin, 0), local z = (-sin, cos, 0); stored
// by columns, rows the local axes.
std::vector<double> twisted_along_z(double deg) {
  const double c = std::cos(deg * M_PI / 180.0), s = std::sin(deg * M_PI / 180.0);
  return {0, c, -s, 0, s, c, 1, 0, 0};
}

struct BladePair {
  // Blade element 1 is element 1 with pitch element 2.
  std::vector<std::int32_t> mblade{1, 1, 2, 0, 0}, mpmblade{1, 6}, mptblade{1, 101};
  std::vector<double> tblade = std::vector<double>(100, 0.0);
  std::vector<double> trot;
  double& word(int j) { return tblade[std::size_t(j - 1)]; }
  int run(double pitch_deg, int mode, int iwingrot = 0) {
    trot = twisted_along_z(0.0);
    const std::vector<double> p = twisted_along_z(pitch_deg);
    trot.insert(trot.end(), p.begin(), p.end());
    // A reference vector whose angles stay clear of the fold at 180.
    const double ref[3] = {0.0, 1000.0, 0.0};
    int ierr = 0;
    LOA_2050(ref, mblade.data(), mpmblade.data(), 1, tblade.data(), mptblade.data(), trot.data(),
             mode, iwingrot, 0, ierr);
    return ierr;
  }
};

// Angles are turned to degrees with 180/3.14159.
constexpr double kTwistScale = M_PI / 3.14159;

TEST(BladeTwist, SetUpEvaluationAndChangeOfTheTwist) {
  BladePair b;
  b.word(95) = 4.0;
  ASSERT_EQ(b.run(30.0, 0), 0);
  EXPECT_NEAR(b.word(92), 30.0 * kTwistScale, 1e-9);
  EXPECT_NEAR(b.word(94), 0.0, 1e-12);
  EXPECT_NEAR(b.word(96), -4.0, 1e-12);
  // The pitch element turns on by 10 degrees: the evaluation records 40,
  // the change 10 and the section rotation 10 - 4.
  for (int iwingrot : {0, 1}) {
    ASSERT_EQ(b.run(40.0, 1, iwingrot), 0);
    EXPECT_NEAR(b.word(93), 40.0 * kTwistScale, 1e-9);
    EXPECT_NEAR(b.word(92), 30.0 * kTwistScale, 1e-9);
    EXPECT_NEAR(b.word(94), 10.0 * kTwistScale, 1e-9);
    EXPECT_NEAR(b.word(96), 10.0 * kTwistScale - 4.0, 1e-9);
  }
}

TEST(BladeTwist, ElementWithoutPitchElementHasNoTwistAndAnotherModeIsRefused) {
  BladePair b;
  b.mblade[2] = 0;
  ASSERT_EQ(b.run(30.0, 0), 0);
  EXPECT_EQ(b.word(92), 0.0);
  EXPECT_EQ(b.run(30.0, 2), -1);
}

}  // namespace
}  // namespace zanto
