// The generic variable-speed torque and collective-pitch controller
// (routine version 4): table torque, constant power, parameter checks, the
// speed filter and the pitch-rate limit, called directly and through the
// scenario-2 dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "control/builtin_controllers.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class BuiltinGenericPrvs : public TerminalTest {};

// Exchange array with a valid first-call setting: torque table (500 RPM, 0),
// (1000, 20000), (1500, 40000); KI 0.008, KP 0.02, KK 0.1, reference speed
// 100 rad/s, rated power 5e6 W, DT 0.05 s, pitch 0 .. 1.5 rad at 0.14 rad/s.
struct PrvsW {
  std::vector<double> w = std::vector<double>(1161, 0.0);
  explicit PrvsW(double speed) {
    at(2) = 0.0, at(3) = 0.05, at(7) = 1.5, at(9) = 0.14, at(20) = speed, at(27) = 10.0;
    at(61) = 3;
    const double table[] = {500, 0, 1000, 20000, 1500, 40000};
    at(501) = 3;
    for (int i = 0; i < 6; ++i) at(502 + i) = table[i];
    at(601) = 0.008, at(602) = 0.02, at(603) = 0.1, at(604) = 100.0;
    at(605) = 15000.0, at(606) = 5e6, at(608) = 1;
  }
  double& at(int i) { return w[i - 1]; }
  int call(std::string& msg) {
    int fail = 0;
    Ctr_GenericPRVS(w.data(), fail, "", "", msg);
    return fail;
  }
};

constexpr double kPrvsRpm = 9.549296;

TEST_F(BuiltinGenericPrvs, TorqueFromTheTableOrConstantPower) {
  struct Case {
    double rpm, measured_pitch, torque;
  } cases[] = {
      {400.0, 0.0, 0.0},        // below the table
      {500.0, 0.0, 0.0},        // at the first speed: first segment
      {1250.0, 0.0, 30000.0},   // interpolated
      {1500.0, 0.0, 40000.0},   // at the last speed
      // pitched more than 1 degree above the minimum pitch: 5e6 / speed
      {1250.0, 0.1, 5e6 / (1250.0 / kPrvsRpm)},
  };
  for (const Case& c : cases) {
    PrvsW x(c.rpm / kPrvsRpm);
    x.at(4) = x.at(33) = x.at(34) = c.measured_pitch;
    std::string msg;
    EXPECT_EQ(x.call(msg), 1) << c.rpm;
    EXPECT_EQ(msg,
              "Running with a generator torque and collective pitch controller (generic PRVS "
              "algorithm).");
    EXPECT_NEAR(x.at(47), c.torque, 1e-5 * c.torque + 0.02) << c.rpm;
  }
  // A table from 0 RPM and pitched blades at a standstill: the table's
  // torque, not the infinite 5e6 / 0.
  PrvsW still(0.0);
  still.at(502) = 0.0;
  still.at(4) = still.at(33) = still.at(34) = 0.1;
  std::string msg;
  EXPECT_EQ(still.call(msg), 1);
  EXPECT_EQ(still.at(47), 0.0);
  PrvsW above(1500.5 / kPrvsRpm);
  EXPECT_EQ(above.call(msg), -1);
  EXPECT_EQ(msg, "omega_max exceeded");
}

TEST_F(BuiltinGenericPrvs, FirstCallChecksKeepTheLastFailingMessage) {
  struct Case {
    int slot;
    double value;
    const char* msg;
  } cases[] = {
      {605, 0.0, "VS_MaxRat must be greater than zero."},
      {606, -1.0, "VS_RtPwr must not be negative."},
      {601, 0.0, "PC_KI must be greater than zero."},
      {603, -1.0, "PC_KK must be greater than zero."},
      {604, 0.0, "PC_RefSpd must be greater than zero."},
      {9, 0.0, "PC_MaxRat must be greater than zero."},
      {7, 0.0, "PC_MinPit must be less than PC_MaxPit."},
      // DT is tested twice; the later text remains
      {3, 0.0, "Timeincrement, DT, must be greater than zero."},
      {3, -0.05, "Timeincrement, DT, must be greater than zero."},
  };
  for (const Case& c : cases) {
    PrvsW x(1000.0 / kPrvsRpm);
    x.at(c.slot) = c.value;
    std::string msg;
    EXPECT_EQ(x.call(msg), -1) << c.slot;
    EXPECT_EQ(msg, c.msg);
  }
}

TEST_F(BuiltinGenericPrvs, MinimumPitchPointsWarnOnceOrFail) {
  PrvsW x(1000.0 / kPrvsRpm);
  std::string msg;
  x.call(msg);
  EXPECT_EQ(printed(), " *** Warning!. No U_P points specified\n *** Default (Zero) is used\n");
  x.at(1) = 1, x.at(2) = 0.05;
  EXPECT_EQ(x.call(msg), 0);
  EXPECT_EQ(printed(), "");

  struct Case {
    int points;
    const char* msg;
  } cases[] = {{1, " **** ERROR *** Only One U_P point ! "},
               {6, "Too many numbers in the table         minimumpitch_ver_windspd, maximum is  5"}};
  for (const Case& c : cases) {
    PrvsW y(1000.0 / kPrvsRpm);
    y.at(700) = c.points;
    EXPECT_EQ(y.call(msg), -1);
    EXPECT_EQ(msg, c.msg);
  }
  // Two points in degrees: the lower pitch limit (filtered, rad) follows
  // them at the mean wind speed 10 m/s: 2 deg at 0 m/s to 4 deg at 20 m/s
  // gives 3 deg = 0.0523590 rad.
  PrvsW z(1000.0 / kPrvsRpm);
  z.at(700) = 2;
  const double pts[] = {0.0, 2.0, 20.0, 4.0};
  for (int i = 0; i < 4; ++i) z.at(701 + i) = pts[i];
  EXPECT_EQ(z.call(msg), 1);
  EXPECT_NEAR(z.at(652), 3.0 * 0.01745299994945526, 1e-7);
  EXPECT_EQ(printed(), "");
}

TEST_F(BuiltinGenericPrvs, CornerFrequencyZeroIsTakenAsThreeHundredths) {
  // Second call at 110 rad/s after 100: filtered = 100 + 10 (1 - exp(-0.05 wc)).
  struct Case {
    double given, used;
  } cases[] = {{0.0, 0.03}, {5e-7, 0.03}, {0.03, 0.03}, {1.0, 1.0}};
  for (const Case& c : cases) {
    PrvsW x(100.0);
    x.at(607) = c.given;
    std::string msg;
    x.call(msg);
    x.at(1) = 1, x.at(2) = 0.05, x.at(20) = 110.0;
    x.call(msg);
    EXPECT_NEAR(x.at(621), 100.0 + 10.0 * (1.0 - std::exp(-0.05 * c.used)), 2e-5) << c.given;
  }
}

TEST_F(BuiltinGenericPrvs, PitchRateLimitOnOrOff) {
  // Speed 150 rad/s, reference 100: error 50; with the last demand 0 the
  // gain factor is 1; integral 0.008 * 50 * 0.05 = 0.02; command
  // 0.02 * 50 + 0.02 = 1.02 rad. With the rate limit (slot 608 = 1) the
  // blades may move 0.14 * 0.05 = 0.007 rad from the previous demands (0).
  struct Case {
    double switch_value, demand;
  } cases[] = {{1.0, 0.007}, {0.0, 1.02}, {2.0, 1.02}};
  for (const Case& c : cases) {
    PrvsW x(150.0);
    x.at(501) = 2, x.at(504) = 2000.0;  // table up to 2000 RPM
    x.at(608) = c.switch_value;
    std::string msg;
    x.call(msg);
    for (int s : {42, 43, 44, 45}) EXPECT_NEAR(x.at(s), c.demand, 1e-6) << c.switch_value << " " << s;
    EXPECT_NEAR(x.at(622), 0.02, 1e-7);
  }
}

TEST_F(BuiltinGenericPrvs, DispatchCopiesTablesAndShowsAFailingMessage) {
  struct Case {
    int pitch_points;
    int ierr;
    const char* shown;
  } cases[] = {
      {0, 0,
       " *** Warning!. No U_P points specified\n *** Default (Zero) is used\n"
       "Running with a generator torque and collective pitch controller (generic PRVS "
       "algorithm).\n"},
      {1, -1, " **** ERROR *** Only One U_P point ! \n*** ERROR IN CTR_4202 ***\n"},
  };
  for (const Case& c : cases) {
    std::vector<double> a(1662, 0.0);
    const auto A = [&](int i) -> double& { return a[i - 1]; };
    A(1) = 1662, A(2) = 2, A(60) = 4, A(61) = 0.05;
    A(64) = 2;
    const double torque[] = {500, 0, 1500, 40000};
    for (int i = 0; i < 4; ++i) A(65 + i) = torque[i];
    A(115) = c.pitch_points;
    const double user[] = {0.008, 0.02, 0.1, 100.0, 15000.0, 5e6, 0.0, 1.0};
    for (int i = 0; i < 8; ++i) A(165 + i) = user[i];
    const double in[13] = {1000.0 / kPrvsRpm, 0, 0, 0, 10.0, 0, 1.5, 0, 0.14, 0, 0, 0, 0};
    double out[4] = {};
    int nout = 0, ierr = 0;
    CTR_4202(0.0, a.data(), a.data() + 500, 1161, 13, in, nout, out, 6, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(printed(), c.shown);
    if (c.ierr == 0) {
      EXPECT_NEAR(out[3], 20000.0, 0.05);  // 1000 RPM halfway up the table
      EXPECT_EQ(A(500 + 601), 0.008);
      EXPECT_EQ(A(500 + 501), 2.0);
    }
  }
}

}  // namespace
}  // namespace zanto
