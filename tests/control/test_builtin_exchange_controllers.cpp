// Scenario 2 of the built-in turbine controllers: the start-up phase and
// dispatch of CTR_4202, and the reference 5 MW controllers of versions 1 to
// 3, against the constants and hand calculations of their control laws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "control/builtin_controllers.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class BuiltinExchangeControllers : public TerminalTest {};

// Exchange array of 1161 slots, 1-based through at().
struct XcW {
  std::vector<double> w = std::vector<double>(1161, 0.0);
  XcW(double time, double speed, double pitch = 0.0) {
    at(2) = time, at(20) = speed, at(61) = 3;
    at(4) = at(33) = at(34) = pitch;
  }
  double& at(int i) { return w[i - 1]; }
};

double xc_baseline_torque(double time, double speed, double pitch = 0.0) {
  XcW x(time, speed, pitch);
  int fail = 0;
  std::string msg;
  Ctr_Baseline5MW(x.w.data(), fail, "", "", msg);
  return x.at(47);
}

TEST_F(BuiltinExchangeControllers, BaselineTorqueRegionsOnTheFirstCall) {
  struct Case {
    double speed, pitch, torque, tol;
  } cases[] = {
      {70.16224, 0.0, 0.0, 0.0},                       // cut-in: zero
      {80.0, 0.0, 9068.74, 0.01},                      // region 1 1/2: 921.83 (80 - 70.16224)
      {91.21091, 0.0, 2.332287 * 91.21091 * 91.21091, 1e-6},  // region 2 from its start
      {100.0, 0.0, 23322.87, 1e-6},                    // 2.332287 * 100^2
      {119.5, 0.0, 3935.036081514404 * (119.5 - 110.61863658841084), 1e-6},  // region 2 1/2
      {130.0, 0.0, 40743.15, 0.01},                    // constant power 5296610 / 130
      {80.0, 0.02, 47402.91, 0.0},                     // pitched: 5296610 / 80, capped
  };
  for (const Case& c : cases)
    EXPECT_NEAR(xc_baseline_torque(1.0, c.speed, c.pitch), c.torque, c.tol) << c.speed;
}

TEST_F(BuiltinExchangeControllers, BaselineLimitsLaterChangesAndSkipsCloseCalls) {
  XcW x(1.0, 80.0);
  int fail = 0;
  std::string msg;
  Ctr_Baseline5MW(x.w.data(), fail, "", "", msg);
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(msg.rfind("Running with torque and pitch control of the NREL offshore 5MW baseline "
                      "wind turbine",
                      0),
            0u);
  const double t1 = x.at(47);
  // 0.01 s later at 3000 rad/s: the filtered speed is
  // 80 + 2920 (1 - exp(-0.01570796)) = 125.5, above rated: its torque
  // 5296610 / 125.5 = 42 200 is far above, the torque rises by 15000 * 0.01
  // only. The pitch command, 0.0188 * 2.6 + ... = 0.05 rad, is more than the
  // blades may move at 0.1396263 rad/s in 0.01 s: 0.001396263.
  x.at(1) = 1, x.at(2) = 1.01, x.at(20) = 3000.0;
  fail = 0;
  Ctr_Baseline5MW(x.w.data(), fail, "", "", msg);
  EXPECT_EQ(fail, 0);
  EXPECT_NEAR(x.at(47), t1 + 150.0, 1e-9);
  for (int s : {42, 43, 44, 45}) EXPECT_NEAR(x.at(s), 0.001396263, 1e-12) << s;
  // 0.001 s later (below the 0.00125 s control step): demands kept.
  x.at(2) = 1.011, x.at(20) = 300.0;
  Ctr_Baseline5MW(x.w.data(), fail, "", "", msg);
  EXPECT_NEAR(x.at(47), t1 + 150.0, 1e-9);
  EXPECT_NEAR(x.at(42), 0.001396263, 1e-12);
  // A pitch actuator request fails with its message; the spare outputs are 0.
  x.at(10) = 1, x.at(2) = 1.02, x.at(36) = 5.0;
  Ctr_Baseline5MW(x.w.data(), fail, "", "", msg);
  EXPECT_EQ(fail, -1);
  EXPECT_EQ(msg, "Pitch angle actuator not requested.");
  EXPECT_EQ(x.at(36), 0.0);
}

TEST_F(BuiltinExchangeControllers, SimpleTorqueBranches) {
  // Single-precision arithmetic: results within float rounding of the hand values.
  struct Case {
    double speed, torque;
  } cases[] = {
      {122.9096, 43093.55},                       // at the rated speed
      {130.0, 43093.55},
      {121.0, (121.0 - 111.736) * 3856.73},       // linear branch
      {120.5197, (120.5197 - 111.736) * 3856.73}, // its lower end
      {120.0, 2.332287 * 120.0 * 120.0},          // below: optimal mode
      {60.0, 2.332287 * 3600.0},
  };
  for (const Case& c : cases) {
    XcW x(1.0, c.speed);
    int fail = 0;
    std::string msg;
    Ctr_Simple5MW(x.w.data(), fail, "", "", msg);
    EXPECT_EQ(fail, 1);
    EXPECT_NEAR(x.at(47), c.torque, 2e-3 * 1e-3 * c.torque + 0.01) << c.speed;
    EXPECT_EQ(x.at(35), 1.0);
  }
}

TEST_F(BuiltinExchangeControllers, SimplePitchMovesAtItsRateLimit) {
  // At 130 rad/s the speed error is 7.0904 and the PI command about 0.071
  // rad; the blades may move 0.139626 rad/s. First call at time 0 (last
  // time -0.0001): 0.0000139626; at 0.1: 0.0139626 from the measured 0.
  XcW x(0.0, 130.0);
  int fail = 0;
  std::string msg;
  Ctr_Simple5MW(x.w.data(), fail, "", "", msg);
  EXPECT_NEAR(x.at(42), 0.139626e-4, 1e-9);
  x.at(1) = 1, x.at(2) = 0.1;
  fail = 0;
  Ctr_Simple5MW(x.w.data(), fail, "", "", msg);
  EXPECT_EQ(fail, 0);
  for (int s : {42, 43, 44, 45}) EXPECT_NEAR(x.at(s), 0.0139626, 1e-6) << s;
  // 0.00005 s later (below the 0.0001 s pitch step): the demands stay.
  x.at(2) = 0.10005, x.at(20) = 100.0;
  Ctr_Simple5MW(x.w.data(), fail, "", "", msg);
  EXPECT_NEAR(x.at(42), 0.0139626, 1e-6);
  EXPECT_NEAR(x.at(47), 2.332287 * 1e4, 0.01);  // the torque follows every call
}

// Parameter array of the default length with a scenario-2 setting.
struct XcParams {
  std::vector<double> a = std::vector<double>(1662, 0.0);
  explicit XcParams(int version) {
    at(1) = 1662, at(2) = 2, at(60) = version, at(61) = 0.05;
    at(3) = 100.0;                 // start-up time
    at(20) = 100.0, at(22) = 1000.0;
    at(12) = 40.0;                 // start pitch (deg)
  }
  double& at(int i) { return a[i - 1]; }
  void pitch_curve(int n) {
    at(115) = n;
    const double c[] = {0.0, 0.0, 20.0, 20.0};
    for (int i = 0; i < 4; ++i) at(116 + i) = c[i];
  }
  int call(double time, double speed, double* out, int& ierr) {
    const double in[13] = {speed, 0.1, 0.2, 0.3, 8.0, 0, 1.5, 0, 0.14, 0, 0, 0, 0};
    int nout = 0;
    CTR_4202(time, a.data(), a.data() + 500, 1161, 13, in, nout, out, 6, ierr);
    return nout;
  }
};

TEST_F(BuiltinExchangeControllers, StartUpPhaseEndsAboveNinetyFivePercentSpeed) {
  XcParams p(1);
  p.pitch_curve(2);
  double out[4] = {};
  int ierr = 0;
  // Ratio exactly 0.95: still starting up. The blend at speed 95 of 100:
  // R = 1 - 2 (0.05)^2 = 0.995; pitch = 0.995 * 8 + 0.005 * 40 = 8.16 deg.
  EXPECT_EQ(p.call(1.0, 95.0, out, ierr), 4);
  EXPECT_NEAR(out[0], 8.16 * 3.1415 / 180.0, 1e-12);
  EXPECT_EQ(out[3], 0.0);
  EXPECT_EQ(p.at(501), 0.0);  // the controller was not called
  EXPECT_EQ(printed(), "");
  // Just above: the completion line, and the controller runs in this step.
  p.call(1.05, 95.001, out, ierr);
  // (The version-1 controller's first-call message is empty: an empty line.)
  EXPECT_EQ(printed(), " ** StartUp Completed *** \n\n");
  EXPECT_EQ(p.at(501), 1.0);
  EXPECT_NEAR(out[3], 2.332287 * 95.001 * 95.001, 0.05);
  // Later calls, even at low speed before the start-up time: no start-up again.
  p.call(1.1, 10.0, out, ierr);
  EXPECT_EQ(printed(), "");
  EXPECT_NEAR(out[3], 2.332287 * 100.0, 0.01);
  EXPECT_EQ(ierr, 0);
  // The smoothed measured pitches and the torque are kept in the parameter array.
  EXPECT_NEAR(p.at(34), 0.1 * (1 - std::pow(0.9, 3)), 1e-12);
  EXPECT_EQ(p.at(18), out[3]);
}

TEST_F(BuiltinExchangeControllers, FewerThanTwoPitchPointsRunTheControllerAtOnce) {
  XcParams p(1);
  p.pitch_curve(1);
  double out[4] = {};
  int ierr = 0;
  p.call(1.0, 50.0, out, ierr);
  EXPECT_EQ(p.at(501), 1.0);
  EXPECT_NEAR(out[3], 2.332287 * 2500.0, 0.01);
  EXPECT_EQ(ierr, 0);
}

TEST_F(BuiltinExchangeControllers, UndefinedVersionFails) {
  for (int v : {0, 6, 8}) {
    XcParams p(v);
    double out[4] = {};
    int ierr = 0;
    p.call(1.0, 50.0, out, ierr);
    EXPECT_EQ(ierr, -1) << v;
    const std::string text = printed();
    EXPECT_NE(text.find("*** ERROR IN CTR_4202 ***\n*** Undefined NREL Ver."), std::string::npos)
        << text;
  }
}

TEST_F(BuiltinExchangeControllers, VersionThreeIsVersionTwoAndTurbinesKeepTheirOwnState) {
  // A run of versions 2 and 3 on the same speeds gives the same demands; two
  // turbines of one version called in turn give what each gives alone.
  const std::vector<double> speeds = {90.0, 110.0, 125.0, 130.0, 128.0, 124.0};
  const auto run = [&](XcParams& p, double scale, std::vector<double>& outs) {
    double out[4] = {};
    int ierr = 0;
    double t = 0.0;
    for (double s : speeds) {
      p.call(t, s * scale, out, ierr);
      outs.insert(outs.end(), out, out + 4);
      t += 0.05;
    }
    EXPECT_EQ(ierr, 0);
  };
  std::vector<double> v2, v3, alone_slow;
  XcParams p2(2), p3(3), slow(2);
  run(p2, 1.0, v2);
  run(p3, 1.0, v3);
  run(slow, 0.8, alone_slow);
  EXPECT_EQ(v2, v3);
  EXPECT_GT(v2[v2.size() - 4], 0.0);  // the pitch loop acted

  XcParams a(2), b(2);
  std::vector<double> ra, rb;
  double out[4] = {};
  int ierr = 0;
  double t = 0.0;
  for (double s : speeds) {
    a.call(t, s, out, ierr);
    ra.insert(ra.end(), out, out + 4);
    b.call(t, s * 0.8, out, ierr);
    rb.insert(rb.end(), out, out + 4);
    t += 0.05;
  }
  EXPECT_EQ(ra, v2);
  EXPECT_EQ(rb, alone_slow);
}

TEST_F(BuiltinExchangeControllers, VersionsFiveAndSevenAreReached) {
  // Their first call shows itself: version 5 returns the message "R" (shown
  // on the terminal), version 7 announces itself.
  struct Case {
    int version;
    const char* shown;
  } cases[] = {{5, "R\n"}, {7, " --- QJ_CTR07 Controller Activated ---\n"}};
  for (const Case& c : cases) {
    XcParams p(c.version);
    p.at(49) = 97.0, p.at(19) = 70.0, p.at(15) = 130.0;
    double out[4] = {};
    int ierr = 0;
    p.call(1.0, 50.0, out, ierr);
    const std::string text = printed();
    EXPECT_EQ(text.rfind(c.shown, 0), 0u) << c.version << "\n" << text;
  }
}

}  // namespace
}  // namespace zanto
