// Discrete filters, look-ups and regulators of the built-in turbine
// controllers, against their steady states, closed-form responses and hand
// calculations.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "control/control_filters.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class ControlFilters : public TerminalTest {};

constexpr int kCfOut = 6;  // terminal unit: failure lines are checked there

TEST_F(ControlFilters, ConstantInputSettlesAtTheDcGainOfEachFilter) {
  // Low-pass and notch pass a constant (gain 1 at zero frequency), the
  // band-pass blocks it (gain 0).
  const double x = 2.5, T = 0.01;
  struct Case {
    const char* name;
    double expected;
  } cases[] = {{"LowPass1", x}, {"LowPass2", x}, {"BPFilt", 0.0}, {"Notch", x}};
  for (const Case& c : cases) {
    std::array<double, 4> s{};
    double y = -1.0, dy = 0.0;
    int ierr = 0;
    for (int n = 0; n < 5000; ++n) {
      const std::string name = c.name;
      if (name == "LowPass1") QjCtr_LowPass1(x, T, 0.5, s.data(), y, kCfOut, ierr);
      if (name == "LowPass2") QjCtr_LowPass2(x, T, 0.5, 0.7, s.data(), y, dy, kCfOut, ierr);
      if (name == "BPFilt") QjCtr_BPFilt(x, T, 0.5, 0.2, 0.3, s.data(), y, kCfOut, ierr);
      if (name == "Notch") QjCtr_Notch(x, T, 0.5, 0.1, 0.001, s.data(), y, kCfOut, ierr);
    }
    EXPECT_EQ(ierr, 0) << c.name;
    EXPECT_NEAR(y, c.expected, 1e-6) << c.name;
  }
}

TEST_F(ControlFilters, FirstOrderStepResponseAfterOneTimeConstant) {
  // y(tau) = 1 - exp(-1) for a unit step; with T = tau / 1000 the
  // trapezoidal discretisation differs by far less than 1e-3.
  const double tau = 0.8, T = tau / 1000.0;
  std::array<double, 2> s{};
  double y = 0.0;
  int ierr = 0;
  for (int n = 0; n < 1000; ++n) QjCtr_LowPass1(1.0, T, tau, s.data(), y, kCfOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(y, 1.0 - std::exp(-1.0), 1e-3);
}

TEST_F(ControlFilters, SecondOrderLowPassDerivativeFollowsARamp) {
  // Input x = t: after the transient the output lags but rises at slope 1.
  const double T = 0.01;
  std::array<double, 4> s{};
  double y = 0.0, dy = 0.0;
  int ierr = 0;
  for (int n = 1; n <= 2000; ++n) QjCtr_LowPass2(n * T, T, 2.0, 0.7, s.data(), y, dy, kCfOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(dy, 1.0, 1e-6);
}

TEST_F(ControlFilters, VersionFiveMembersStartAtTheInputThenMatchTheirTwins) {
  // First call: the history is filled with the input and the input comes
  // back. Afterwards each version-5 member gives what its version-7 twin
  // gives from the same (input-filled) state: the history indexes are right.
  const double T = 0.02, x0 = 3.0;
  const std::vector<double> xs = {3.5, 4.0, 2.0, -1.0, 0.5, 0.25};
  const double F[4] = {0.8, 0.3, 0.25, 0.01};  // f0 or tau, tau, zeta1, zeta2
  for (const char* name : {"LowPass1", "LowPass2", "BandPass", "Notch"}) {
    const std::string nm = name;
    std::vector<double> H(20, -7.0);
    const int k = 10;
    std::array<double, 4> s{x0, x0, x0, x0};
    double y5 = 0.0, dy5 = 0.0, y7 = 0.0, dy7 = 0.0;
    int e5 = 0, e7 = 0;
    const auto step5 = [&](int status, double x) {
      if (nm == "LowPass1") Ctr5_LowPass1(status, T, x, F, H.data(), k, y5, kCfOut, e5);
      if (nm == "LowPass2") Ctr5_LowPass2(status, T, x, F, H.data(), k, y5, dy5, kCfOut, e5);
      if (nm == "BandPass") Ctr5_BandPass(status, T, x, F, H.data(), k, y5, kCfOut, e5);
      if (nm == "Notch") Ctr5_Notch(status, T, x, F, H.data(), k, y5, kCfOut, e5);
    };
    step5(0, x0);
    EXPECT_EQ(y5, x0) << name;
    EXPECT_EQ(H[k - 2], x0) << name;  // H(k-1)
    if (nm == "LowPass1") s = {x0, x0, 0, 0};
    for (double x : xs) {
      step5(1, x);
      if (nm == "LowPass1") QjCtr_LowPass1(x, T, F[0], s.data(), y7, kCfOut, e7);
      if (nm == "LowPass2") QjCtr_LowPass2(x, T, F[0], F[2], s.data(), y7, dy7, kCfOut, e7);
      if (nm == "BandPass") QjCtr_BPFilt(x, T, F[0], F[1], F[2], s.data(), y7, kCfOut, e7);
      if (nm == "Notch") QjCtr_Notch(x, T, F[0], F[2], F[3], s.data(), y7, kCfOut, e7);
      EXPECT_DOUBLE_EQ(y5, y7) << name << " x=" << x;
      EXPECT_DOUBLE_EQ(dy5, dy7) << name;
    }
    EXPECT_EQ(e5 + e7, 0) << name;
    EXPECT_EQ(H[k + 4], -7.0) << name;  // nothing written beyond the member's history
  }
}

TEST_F(ControlFilters, SmoothStepAndCurveLookUp) {
  struct Step {
    double x, lo, hi, expected;
  } steps[] = {
      {-1.0, 0.0, 2.0, 0.0}, {0.0, 0.0, 2.0, 0.0},      {0.5, 0.0, 2.0, 0.15625},
      {1.0, 0.0, 2.0, 0.5},  {2.0, 0.0, 2.0, 1.0},      {3.0, 0.0, 2.0, 1.0},
      // equal edges: a step at the edge; reversed edges likewise at lo
      {1.999, 2.0, 2.0, 0.0}, {2.0, 2.0, 2.0, 1.0},     {5.0, 2.0, 2.0, 1.0},
      {2.5, 3.0, 1.0, 0.0},  {3.0, 3.0, 1.0, 1.0},
  };
  for (const Step& c : steps) {
    EXPECT_DOUBLE_EQ(QjCtr_SmoothStep(c.x, c.lo, c.hi), c.expected) << c.x << " " << c.lo;
    EXPECT_DOUBLE_EQ(Ctr5_SmoothStep(c.x, c.lo, c.hi), c.expected) << c.x << " " << c.lo;
  }
  const double curve[] = {1.0, 10.0, 3.0, 30.0, 3.0, 50.0, 5.0, 70.0};
  struct Look {
    double x, expected;
  } looks[] = {{0.0, 10.0}, {1.0, 10.0}, {2.0, 20.0}, {3.0, 30.0}, {4.0, 60.0}, {5.0, 70.0},
               {9.0, 70.0}};
  for (const Look& c : looks) {
    EXPECT_DOUBLE_EQ(QjCtr_TableLookup(c.x, curve, 4), c.expected) << c.x;
    EXPECT_DOUBLE_EQ(Ctr5_TableLookup(c.x, curve, 4), c.expected) << c.x;
  }
  EXPECT_EQ(QjCtr_LinInterp(3.0, 3.0, 30.0, 3.0, 50.0), 30.0);  // equal x: the first value
  EXPECT_EQ(Ctr5_LinInterp(4.0, 2.0, 1.0, 6.0, 3.0), 2.0);
}

// Regulator record: Kp, Ki, Kd, lower, upper, rate, e_p, I, y_p.
TEST_F(ControlFilters, RegulatorHeldAtItsLimitDoesNotWindUp) {
  // Kp 0.1, Ki 1, limits -1..1, T 0.1. A large error holds the output at 1
  // for 100 steps; the integral state then is 1 - P = 1 - 0.1*2 = 0.8 (a
  // wound-up integral would be near 20). When the error turns to -0.5 the
  // output leaves the limit at once:
  //   P = 0.5*0.1*(-0.5+2) = 0.075, integral step 0.5*1*(1.5)*0.1 = 0.075,
  //   y = 0.075 + 0.075 + 0.8 = 0.95.
  double rec[9] = {0.1, 1.0, 0.0, -1.0, 1.0, 0.0, 0.0, 0.0, 0.0};
  double y = 0.0;
  int ierr = 0;
  for (int n = 0; n < 100; ++n) QjCtr_PID(2.0, 0.1, 1.0, 1.0, 1.0, rec, y, kCfOut, ierr);
  EXPECT_EQ(y, 1.0);
  EXPECT_NEAR(rec[7], 0.8, 1e-12);
  QjCtr_PID(-0.5, 0.1, 1.0, 1.0, 1.0, rec, y, kCfOut, ierr);
  EXPECT_NEAR(y, 0.95, 1e-12);
  EXPECT_EQ(ierr, 0);

  // The version-5 regulator (gains Kp, Kd, Ki) does the same after its
  // first call, which returns 0.
  const double F[6] = {0.1, 0.0, 1.0, -1.0, 1.0, 0.0};
  std::vector<double> H(8, 0.0);
  Ctr5_PID(0, 0.1, 2.0, 1.0, 1.0, 1.0, F, H.data(), 3, y, kCfOut, ierr);
  EXPECT_EQ(y, 0.0);
  for (int n = 0; n < 100; ++n) Ctr5_PID(1, 0.1, 2.0, 1.0, 1.0, 1.0, F, H.data(), 3, y, kCfOut, ierr);
  Ctr5_PID(1, 0.1, -0.5, 1.0, 1.0, 1.0, F, H.data(), 3, y, kCfOut, ierr);
  EXPECT_NEAR(y, 0.95, 1e-12);
  EXPECT_EQ(ierr, 0);
}

TEST_F(ControlFilters, RateLimitAtOrBelowOneMillionthIsOff) {
  // From rest, error 1, Kp 1, T 0.1: the unlimited output is 0.5.
  struct Case {
    double rate, expected;
  } cases[] = {{0.0, 0.5}, {1e-6, 0.5}, {2e-6, 2e-7}, {1.0, 0.1}, {10.0, 0.5}};
  for (const Case& c : cases) {
    double rec[9] = {1.0, 0.0, 0.0, -9.0, 9.0, c.rate, 0.0, 0.0, 0.0};
    double y = 0.0;
    int ierr = 0;
    QjCtr_PID(1.0, 0.1, 1.0, 1.0, 1.0, rec, y, kCfOut, ierr);
    EXPECT_NEAR(y, c.expected, 1e-15) << c.rate;
    double rec2[13] = {1.0, 0, 0, 0, 0, 0, -9.0, 9.0, c.rate, 0, 0, 0, 0};
    QJ_Ctr07_PitPID(1.0, 0.0, 0.1, 1.0, rec2, y, kCfOut, ierr);
    EXPECT_NEAR(y, c.expected, 1e-15) << c.rate;
  }
}

TEST_F(ControlFilters, TwoErrorRegulatorAndGainScheduleByHand) {
  // KpS 2, KiS 1, KdS 0.5, KpE 3, KiE 4, KdE 100 (not used); g 0.5, T 0.1,
  // from rest with E1 = 1, E2 = 2:
  //   P = 0.25*(2*1 + 3*2) = 2; integral 0.025*(1*1 + 4*2) = 0.225;
  //   D = 0.5*0.5*1/0.1 = 2.5; y = 4.725.
  double rec[13] = {2.0, 1.0, 0.5, 3.0, 4.0, 100.0, -10.0, 10.0, 0.0, 0, 0, 0, 0};
  double y = 0.0;
  int ierr = 0;
  QJ_Ctr07_PitPID(1.0, 2.0, 0.1, 0.5, rec, y, kCfOut, ierr);
  EXPECT_NEAR(y, 4.725, 1e-12);
  // The version-5 twin with one factor per error (gains KpS, KdS, KiS, KpE,
  // KdE, KiE) gives the same for gs = ge = 0.5.
  const double F[9] = {2.0, 0.5, 1.0, 3.0, 100.0, 4.0, -10.0, 10.0, 0.0};
  std::vector<double> H(6, 0.0);
  Ctr5_PID2(0, 0.1, 0.0, 0.0, 0.5, 0.5, F, H.data(), 1, y, kCfOut, ierr);
  Ctr5_PID2(1, 0.1, 1.0, 2.0, 0.5, 0.5, F, H.data(), 1, y, kCfOut, ierr);
  EXPECT_NEAR(y, 4.725, 1e-12);
  EXPECT_EQ(ierr, 0);

  // Gain schedule, P(4) = 10, P(14) = 12, P(15) = 0.1, P(16) = 0.01, error 1,
  // pitch 0.1: (1 + 0.5^2) / (1 + 1 + 1) = 1.25 / 3.
  double P[20] = {};
  P[3] = 10.0, P[13] = 12.0, P[14] = 0.1, P[15] = 0.01;
  double g = 0.0;
  QJ_Ctr07_GainSched(P, 1.0, 0.1, g, kCfOut, ierr);
  EXPECT_NEAR(g, 1.25 / 3.0, 1e-15);
  EXPECT_EQ(ierr, 0);
}

TEST_F(ControlFilters, ZeroTimeStepOrDivisorFailsAndKeepsTheState) {
  std::array<double, 4> s{1, 2, 3, 4};
  double y = 9.0, dy = 9.0;
  int ierr = 0;
  QjCtr_LowPass2(1.0, 0.0, 1.0, 0.7, s.data(), y, dy, kCfOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(y, 9.0);
  EXPECT_EQ(s[0], 1.0);
  EXPECT_NE(printed().find("*** ERROR IN QjCtr_LowPass2 ***\n"), std::string::npos);

  double P[20] = {};
  P[3] = 10.0, P[13] = 10.0, P[14] = 0.1, P[15] = 0.01;  // RotSpd2 = RotSpdRat
  double g = 7.0;
  ierr = 0;
  QJ_Ctr07_GainSched(P, 1.0, 0.1, g, kCfOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(g, 7.0);
  EXPECT_NE(printed().find("*** ERROR IN QJ_Ctr07_GainSched ***\n"), std::string::npos);
}

TEST_F(ControlFilters, SinPhaseIntegratesThePhase) {
  double phase = 0.25;
  const double s = Ctr_SinPhase(phase, 2.0, 0.5);
  EXPECT_DOUBLE_EQ(phase, 1.25);
  EXPECT_DOUBLE_EQ(s, std::sin(1.25));
}

}  // namespace
}  // namespace zanto
