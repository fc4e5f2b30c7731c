// User-defined pitching (scenario 1), magnet-torque control (scenario 4) and
// the start-up blend of the built-in turbine controllers, on parameter
// arrays laid out as the command-file reader leaves them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "control/builtin_controllers.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class BuiltinUserScenarios : public TerminalTest {};

constexpr double kUsDeg = 3.1415 / 180.0;  // the scenarios' degree factor

// Parameter array of the default length, 1-based access through at().
struct UsParams {
  std::vector<double> a = std::vector<double>(1662, 0.0);
  UsParams() {
    at(1) = 1662;
    at(15) = 100.0;  // maximum generator speed
    for (int k = 0; k < 3; ++k) {
      at(6 + k) = 80.0 + k;  // idling
      at(9 + k) = 2.0 + k;   // normal
      at(12 + k) = 40.0 + k; // start-up
    }
  }
  double& at(int i) { return a[i - 1]; }
};

size_t us_count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

TEST_F(BuiltinUserScenarios, StartBlendFollowsTheSmoothRamp) {
  // Ramp of the generator speed between 0 and 100: R = 2u^2 up to u = 0.5,
  // 1 - 2(1 - u)^2 above. Curve pitch at wind 10 on (0, 0)-(20, 20) is 10,
  // start pitch 4: pitch = 10 R + 4 (1 - R); torque = 1000 R.
  const double curve[] = {0.0, 0.0, 20.0, 20.0};
  struct Case {
    double wgen, r;
  } cases[] = {{-5.0, 0.0}, {0.0, 0.0},   {25.0, 0.125}, {50.0, 0.5},
               {75.0, 0.875}, {100.0, 1.0}, {120.0, 1.0}};
  for (const Case& c : cases) {
    double torque = -1.0, pitch[3] = {-1, -1, -1};
    int ierr = 0;
    Ctr_StartBlend(100.0, 1000.0, 10.0, c.wgen, 2, curve, 4.0, torque, pitch, 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(torque, 1000.0 * c.r, 1e-9) << c.wgen;
    for (double p : pitch) EXPECT_NEAR(p, 10.0 * c.r + 4.0 * (1.0 - c.r), 1e-12) << c.wgen;
  }
  // Fewer than two curve points: the curve pitch is 0.
  double torque = 0.0, pitch[3] = {};
  int ierr = 0;
  Ctr_StartBlend(100.0, 1000.0, 10.0, 50.0, 1, curve, 4.0, torque, pitch, 6, ierr);
  EXPECT_NEAR(pitch[0], 2.0, 1e-12);
}

TEST_F(BuiltinUserScenarios, CriticalSpeedSwitchesToIdlingOnceAndForGood) {
  for (const char* scenario : {"user", "magnet"}) {
    const bool user = std::string(scenario) == "user";
    UsParams p;
    p.at(3) = 0.0;
    p.at(17) = 1000.0;
    double out[4] = {};
    int nout = 0, ierr = 0;
    const auto call = [&](double time, double speed) {
      const double in[2] = {speed, 8.0};
      if (user) CTR_4201(time, p.a.data(), 2, in, nout, out, 6, ierr);
      else CTR_4204(time, p.a.data(), 2, in, nout, out, 6, ierr);
    };
    call(1.0, 99.999);
    EXPECT_EQ(p.at(16), 0.0) << scenario;
    EXPECT_EQ(printed(), "") << scenario;
    call(2.0, 100.0);  // equal to the maximum speed
    EXPECT_EQ(p.at(16), 1.0) << scenario;
    call(3.0, 50.0);   // below again: the switch stays
    EXPECT_EQ(nout, 4);
    EXPECT_EQ(ierr, 0);
    const std::string out_text = printed();
    EXPECT_EQ(us_count(out_text, " Critical Speed at time:"), 1u) << out_text;
    if (user) {
      for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(out[k], (80.0 + k) * kUsDeg);
    } else {
      // Braking: the smoothed torque turns negative.
      EXPECT_LT(out[3], 0.0);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(out[k], 0.0);
    }
  }
}

TEST_F(BuiltinUserScenarios, UserTorqueFromCurveOrSpeedRamp) {
  // Speed 75 rad/s = 716.197245 RPM. Ramp between A(19) = 50 and A(20) = 100
  // at 75: R = 0.5, torque 0.5 * 40000. A two-point curve (0 RPM, 0) to
  // (1000 RPM, 10000) gives 7161.97245; a negative curve value gives 0.
  // The first output is 0.05 of the torque (A(18) starts at 0).
  struct Case {
    int points;
    double y2, torque;
  } cases[] = {{1, 10000.0, 20000.0}, {0, 10000.0, 20000.0}, {2, 10000.0, 7161.97245},
               {2, -10000.0, 0.0}};
  for (const Case& c : cases) {
    UsParams p;
    p.at(19) = 50.0, p.at(20) = 100.0, p.at(22) = 40000.0;
    p.at(64) = c.points;
    p.at(65) = 0.0, p.at(66) = 0.0, p.at(67) = 1000.0, p.at(68) = c.y2;
    const double in[2] = {75.0, 8.0};
    double out[4] = {};
    int nout = 0, ierr = 0;
    CTR_4201(10.0, p.a.data(), 2, in, nout, out, 6, ierr);
    EXPECT_NEAR(out[3], 0.05 * c.torque, 1e-4) << c.points << " " << c.y2;
    EXPECT_NEAR(p.at(18), out[3], 0.0);
    // The second call smooths with 0.95 / 0.05.
    CTR_4201(10.1, p.a.data(), 2, in, nout, out, 6, ierr);
    EXPECT_NEAR(out[3], 0.0975 * c.torque, 1e-4);
  }
}

TEST_F(BuiltinUserScenarios, UserPitchBeforeAndFromTheStartUpTime) {
  // Without a wind-speed curve: start-up pitch before A(3), normal pitch at
  // and after it. With a curve (pitch = wind speed): the curve from A(3) on,
  // before it the start-up blend of the curve and the start pitch A(12).
  struct Case {
    int nw;
    double time;
    double expected[3];
  } cases[] = {{0, 4.999, {40.0, 41.0, 42.0}},
               {0, 5.0, {2.0, 3.0, 4.0}},
               {1, 5.0, {2.0, 3.0, 4.0}},
               {2, 5.0, {8.0, 8.0, 8.0}},
               // speed 50 of A(20) 100: R = 0.5, 0.5*8 + 0.5*40
               {2, 4.0, {24.0, 24.0, 24.0}}};
  for (const Case& c : cases) {
    UsParams p;
    p.at(3) = 5.0, p.at(20) = 100.0, p.at(22) = 1000.0;
    p.at(115) = c.nw;
    p.at(116) = 0.0, p.at(117) = 0.0, p.at(118) = 20.0, p.at(119) = 20.0;
    const double in[2] = {50.0, 8.0};
    double out[4] = {};
    int nout = 0, ierr = 0;
    CTR_4201(c.time, p.a.data(), 2, in, nout, out, 6, ierr);
    EXPECT_EQ(ierr, 0);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(out[k], c.expected[k] * kUsDeg, 1e-12) << c.nw << " " << c.time << " " << k;
  }
}

TEST_F(BuiltinUserScenarios, MagnetTorqueRampsInOverTheStartUpTime) {
  // Torque before smoothing: A(17) * R(TIME; 0, A(3)); zero at TIME 0, full
  // from A(3) = 10 on, half way (R = 0.5) at 5. Output 0.01 of it from rest.
  struct Case {
    double time, factor;
  } cases[] = {{0.0, 0.0}, {5.0, 0.5}, {10.0, 1.0}, {20.0, 1.0}};
  for (const Case& c : cases) {
    UsParams p;
    p.at(3) = 10.0, p.at(17) = 1000.0;
    const double in[1] = {20.0};
    double out[4] = {1, 1, 1, 1};
    int nout = 0, ierr = 0;
    CTR_4204(c.time, p.a.data(), 1, in, nout, out, 6, ierr);
    EXPECT_EQ(nout, 4);
    EXPECT_NEAR(out[3], 10.0 * c.factor, 1e-12) << c.time;
    EXPECT_EQ(out[0], 0.0);
  }
}

}  // namespace
}  // namespace zanto
