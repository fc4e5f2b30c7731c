// The state that the built-in version-5 turbine controller keeps between its
// calls, taken at a step and put back in a controller that has lost it (as
// in a restarted run): the calls that follow give the demands of the
// controller that was never interrupted, word for word.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "control/version5_controller.h"

namespace zanto {
namespace {

// An exchange array with the controller's parameters in W(601..640): rated
// power 5000 kW, speeds 0.7 and 1.2 rad/s, gearbox 1, speed ratio 95 %,
// time step 0.05 s; the rotor speeds up through its range while the wind
// rises, so that the filters and regulators move at every call.
struct TurbineExchange {
  std::vector<double> w = std::vector<double>(900, 0.0);
  double& at(int i) { return w[static_cast<std::size_t>(i - 1)]; }
  double& q(int i) { return at(600 + i); }
  TurbineExchange() {
    at(3) = 0.05;
    q(1) = 5000.0, q(2) = 0.7, q(3) = 1.2, q(4) = 1e7, q(6) = 90.0, q(8) = 0.5, q(9) = 0.7;
    q(11) = 1e6, q(12) = 1e5, q(16) = 0.5, q(21) = 6.0, q(23) = 1.1, q(33) = 1.0, q(34) = 3.0;
    q(35) = 95.0, q(36) = 1.0, q(37) = 1.0, q(40) = 1.0;
  }
  // Call n (0, 1, ...): the measured rotor speed and wind of that call.
  int call(int n) {
    at(20) = 0.6 + 0.01 * n;
    at(27) = 6.0 + 0.1 * n;
    int flag = 0;
    std::string msg;
    Ctr_Version5Call(w.data(), flag, "", "", msg, 5);
    at(1) = 1.0;
    at(2) += at(3);
    return flag;
  }
};

TEST(ControllerRestartState, PutBackStateContinuesTheDemandsExactly) {
  constexpr int kCalls = 60, kBreak = 25;
  ASSERT_TRUE(restore_version5_state({}));
  EXPECT_TRUE(version5_state_words().empty());  // nothing kept before the first call
  TurbineExchange straight;
  std::vector<std::vector<double>> expected;
  std::vector<std::int32_t> kept;
  TurbineExchange at_break;
  for (int n = 0; n < kCalls; ++n) {
    ASSERT_GE(straight.call(n), 0) << n;
    expected.push_back(straight.w);
    if (n == kBreak - 1) {
      kept = version5_state_words();
      at_break = straight;
    }
  }
  ASSERT_FALSE(kept.empty());

  // The controller loses its state; without it, the next call differs.
  ASSERT_TRUE(restore_version5_state({}));
  TurbineExchange lost = at_break;
  lost.call(kBreak);
  EXPECT_NE(lost.w, expected[kBreak]);

  // With it put back, every call goes on as before.
  ASSERT_TRUE(restore_version5_state({}));
  ASSERT_TRUE(restore_version5_state(kept));
  TurbineExchange continued = at_break;
  for (int n = kBreak; n < kCalls; ++n) {
    ASSERT_GE(continued.call(n), 0) << n;
    EXPECT_EQ(continued.w, expected[static_cast<std::size_t>(n)]) << "call " << n;
  }

  // Words of another length are refused and change nothing.
  const std::vector<std::int32_t> now = version5_state_words();
  std::vector<std::int32_t> short_words(kept.begin(), kept.end() - 1);
  EXPECT_FALSE(restore_version5_state(short_words));
  EXPECT_EQ(version5_state_words(), now);
  ASSERT_TRUE(restore_version5_state({}));
}

}  // namespace
}  // namespace zanto
