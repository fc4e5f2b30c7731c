// Water kinematics at a point through the load-type dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "loads/waves/point_kinematics.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class PointKinematics : public TerminalTest {};

TEST_F(PointKinematics, LoadTypesWithoutKinematicsFail) {
  // Load types 3, 5, 6 and 9 have no point kinematics: the error line, the
  // status one lower, the output untouched.
  std::vector<double> W = {3.0, 1.0, 10.0, 0.0, 0.0, 0.0, 50.0, 0.0};
  const std::int32_t list[1] = {1};
  const double P[3] = {0, 0, -5};
  for (int lt : {3, 5, 6, 9, 0}) {
    std::vector<double> hrec(60, 0.0);
    double kin[6] = {7, 7, 7, 7, 7, 7};
    int ierr = -2;
    WaveKin00(lt, 1.0, W.data(), list, 1, P, kin, hrec.data(), nullptr, 0, 0, nullptr,
              kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -3) << lt;
    EXPECT_EQ(kin[0], 7.0);
    EXPECT_EQ(printed(), "*** ERROR IN WaveKin00 ***\n") << lt;
  }
}

TEST_F(PointKinematics, AiryWaveAndCurrent) {
  // Deep water (depth 500, T 8): under the crest (x 0, phase 0, t = T/4)
  // the horizontal velocity is a omega e^(kz) with k = omega^2 / g, the
  // vertical one 0, the vertical acceleration -a omega^2 e^(kz); the
  // current adds to the velocity (and carries the waves: a calm sea shows
  // the current alone).
  const double a = 1.5, T = 8.0, g = 9.81, z = -5.0;
  const double omega = 2 * std::acos(-1.0) / T, k = omega * omega / g;
  const std::int32_t list[1] = {1};
  const double P[3] = {0, 0, z};
  const double cur[6] = {0.3, -0.2, 0, 0, 0, 0};
  struct Case {
    double amp, current;
  };
  for (const Case& c : {Case{a, 0.0}, Case{0.0, 1.0}}) {
    std::vector<double> W = {1.0, c.amp, T, 0.0, 0.0, 0.0, 500.0, 0.0, 0.0, 0.0};
    std::vector<double> hrec(60, 0.0);
    hrec[0] = 1.0;
    hrec[6] = g;
    hrec[7] = hrec[41] = hrec[42] = 1.0;
    double vc[6];
    for (int i = 0; i < 6; ++i) vc[i] = c.current * cur[i];
    double kin[6] = {};
    int ierr = 0;
    WaveKin00(1, T / 4, W.data(), list, 1, P, kin, hrec.data(), vc, 0, 0, nullptr,
              kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    const double e = c.amp * std::exp(k * z);
    EXPECT_NEAR(kin[0], e * omega + vc[0], 1e-6) << c.amp << " " << c.current;
    EXPECT_NEAR(kin[1], vc[1], 1e-6);
    EXPECT_NEAR(kin[2], 0.0, 1e-6);
    EXPECT_NEAR(kin[3], 0.0, 1e-6);
    EXPECT_NEAR(kin[5], -e * omega * omega, 1e-6);
    // The height below the instantaneous surface is left in word 10.
    EXPECT_NEAR(hrec[9], z - c.amp, 1e-6);
  }
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
