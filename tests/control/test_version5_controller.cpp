// The version-5 turbine controller: first-call message, input checks, the
// minimum-pitch file, the torque bounds, start-up, drive-train damping and
// the shut-down modes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "control/version5_controller.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

constexpr double kV5Deg = 0.0174532925;

// V5Exchange array with the 40 parameters in W(601..640): rated power 5000 kW,
// speeds 0.7 (minimum) and 1.2 (rated) rad/s, gearbox 1, speed ratio 95 %.
// A rotor at 0.9 rad/s and pitch 0 lies below the switch band, where both
// torque bounds are K w^2 (w = 0.9 is above 0.7/0.95 and below
// (2*0.95 - 1)*1.2 = 1.08).
struct V5Exchange {
  std::vector<double> w = std::vector<double>(900, 0.0);
  double& operator()(int i) { return w[i - 1]; }
  double& q(int i) { return w[600 + i - 1]; }
  V5Exchange() {
    (*this)(3) = 0.05;
    (*this)(20) = 0.9;
    (*this)(27) = 7.5;
    q(1) = 5000.0;
    q(2) = 0.7;
    q(3) = 1.2;
    q(4) = 1e7;
    q(5) = 0.0;
    q(6) = 90.0;
    q(8) = 0.5;
    q(9) = 0.7;
    q(11) = 1e6;
    q(12) = 1e5;
    q(16) = 0.5;
    q(21) = 6.0;
    q(23) = 1.1;
    q(33) = 1.0;
    q(34) = 3.0;
    q(35) = 95.0;
    q(36) = 1.0;
    q(37) = 1.0;
    q(40) = 1.0;
  }
  int call(std::string& msg) {
    int flag = 0;
    Ctr_Version5Call(w.data(), flag, "", "", msg, 5);
    (*this)(1) = 1.0;
    (*this)(2) += (*this)(3);
    return flag;
  }
  int call() {
    std::string msg;
    return call(msg);
  }
};

TEST(Version5Controller, FirstCallAndRefusedInputs) {
  V5Exchange x;
  std::string msg;
  EXPECT_EQ(x.call(msg), 1);
  EXPECT_EQ(msg, "R");
  EXPECT_EQ(x(35), 1.0);
  EXPECT_EQ(x.call(msg), 0);
  struct Case {
    const char* name;
    int slot;
    double value;
    const char* msg;
  } cases[] = {{"negative time step", 3, -0.01, "d"}, {"rotor turning backwards", 20, -0.1, "o"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V5Exchange y;
    y.call();
    y(c.slot) = c.value;
    y(42) = 7.0;
    y(55) = y(56) = 3.0;
    EXPECT_EQ(y.call(msg), -1);
    EXPECT_EQ(msg, c.msg);
    EXPECT_EQ(y(42), 7.0);  // no demands computed
    EXPECT_EQ(y(35), 1.0);
    EXPECT_EQ(y(55), 0.0);
    EXPECT_EQ(y(56), 0.0);
  }
  // The speed ratio divides the minimum speed into a band edge of the
  // torque bounds; one that is not positive is refused like a failing
  // minimum-pitch file at the first call, and again at any later call, with
  // no demands computed.
  for (double ratio : {0.0, -5.0}) {
    SCOPED_TRACE(ratio);
    V5Exchange y;
    y.q(35) = ratio;
    y(42) = 7.0;
    y(47) = 7.0;
    for (const char* expected : {"R", " "}) {
      EXPECT_EQ(y.call(msg), -1);
      EXPECT_EQ(msg, expected);
      EXPECT_EQ(y(42), 7.0);
      EXPECT_EQ(y(47), 7.0);
      EXPECT_EQ(y(35), 1.0);
    }
  }
  // The rated speed and the gearbox ratio divide on every call, the decay
  // time once a mode-2 shut-down has begun: a zero is refused at the first
  // call and at every later one, with no demands computed.
  struct Zero {
    const char* name;
    std::vector<std::pair<int, double>> q;
  } zeros[] = {{"rated speed", {{3, 0.0}}},
               {"gearbox ratio", {{40, 0.0}}},
               {"decay time of shut-down mode 2", {{26, 1.0}, {28, 2.0}, {31, 0.0}}}};
  for (const Zero& c : zeros) {
    SCOPED_TRACE(c.name);
    V5Exchange y;
    for (const auto& [i, value] : c.q) y.q(i) = value;
    y(42) = 7.0;
    y(47) = 7.0;
    for (const char* expected : {"R", " "}) {
      EXPECT_EQ(y.call(msg), -1);
      EXPECT_EQ(msg, expected);
      EXPECT_EQ(y(42), 7.0);
      EXPECT_EQ(y(47), 7.0);
    }
  }
  // Another version is not this controller's.
  V5Exchange z;
  int flag = 0;
  Ctr_Version5Call(z.w.data(), flag, "", "", msg, 4);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(z(35), 0.0);
}

class Version5PitchFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_v5_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::filesystem::copy_file(std::string(ZANTO_FIXTURES) + "/turbine_control/wpdata.105",
                               dir_ / "wpdata.105");
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(cwd_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_, cwd_;
};

TEST_F(Version5PitchFile, TheMinimumPitchComesFromTheFileOrIsConstant) {
  // The file holds (5, 2), (10, 4), (20, 6) deg; W(6) returns the minimum
  // pitch at the (first call: unfiltered) wind speed.
  struct Case {
    const char* name;
    double q5, wind;
    int flag;
    double minimum;  // rad
  } cases[] = {
      {"file wpdata.105, interpolated", 105.0, 7.5, 1, 3.0 * kV5Deg},
      {"file, held below its first point", 105.0, 2.0, 1, 2.0 * kV5Deg},
      {"file, held above its last point", 105.0, 30.0, 1, 6.0 * kV5Deg},
      {"below 100 deg: constant", 99.0, 7.5, 1, 99.0 * kV5Deg},
      {"missing file wpdata.107", 107.0, 7.5, -1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V5Exchange x;
    x.q(5) = c.q5;
    x(27) = c.wind;
    EXPECT_EQ(x.call(), c.flag);
    if (c.flag == 1) {
      EXPECT_NEAR(x(6), c.minimum, 1e-12);
    }
  }
  // A file of more points than the curve holds is refused.
  {
    std::ofstream f("wpdata.110");
    f << 101 << "\n";
    for (int i = 0; i < 101; ++i) f << i << " 1.0\n";
  }
  V5Exchange y;
  y.q(5) = 110.0;
  EXPECT_EQ(y.call(), -1);
  // ... one of 100 is read.
  {
    std::ofstream f("wpdata.111");
    f << 100 << "\n";
    for (int i = 0; i < 100; ++i) f << i << " " << 0.5 * i << "\n";
  }
  V5Exchange z;
  z.q(5) = 111.0;
  z(27) = 99.0;
  EXPECT_EQ(z.call(), 1);
  EXPECT_NEAR(z(6), 49.5 * kV5Deg, 1e-12);
}

TEST(Version5Controller, TheOptimalModeGainIsReducedToRatedPowerOverSpeedCubed) {
  // Below the switch band at w = 0.9 both torque bounds are 0.81 K, so the
  // second call's torque is 0.81 K whatever the regulator asks.
  struct Case {
    const char* name;
    double k;
    double expected_k;
  } cases[] = {
      {"K w_r^2 below P/w_r: kept", 1e6, 1e6},
      {"K w_r^2 at or above P/w_r: P/w_r^3", 1e7, 5e6 / (1.2 * 1.2 * 1.2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V5Exchange x;
    x.q(11) = c.k;
    x.call();
    EXPECT_EQ(x(47), 0.0);  // the regulator starts from 0
    EXPECT_EQ(x.call(), 0);
    EXPECT_NEAR(x(47), 0.81 * c.expected_k, 1e-6 * c.expected_k);
    EXPECT_NEAR(x(15), 0.81 * c.expected_k * 0.9, 1e-6 * c.expected_k);
  }
}

TEST(Version5Controller, StartUpDampingAndShutDown) {
  const double k = 1e6;
  // No start-up (Q24 = 0): the torque runs from the second call.
  V5Exchange run;
  run.call();
  run.call();
  EXPECT_NEAR(run(47), 0.81 * k, 1e-6 * k);

  // Start-up at 100 s: no torque, blades at the maximum pitch before it.
  V5Exchange wait;
  wait.q(24) = 100.0;
  wait.q(25) = 2.0;
  wait.call();
  wait.call();
  EXPECT_EQ(wait(47), 0.0);
  EXPECT_NEAR(wait(42), 90.0 * kV5Deg, 1e-12);

  // Q10 = 0: no drive-train damping even with a damping gain; with Q10 > 0
  // the band-pass (whose history starts at the speed) moves the torque.
  V5Exchange plain;
  plain.q(38) = 1e5;
  plain.call();
  plain.call();
  EXPECT_NEAR(plain(47), 0.81 * k, 1e-6 * k);
  V5Exchange damped;
  damped.q(38) = 1e5;
  damped.q(10) = 1.5;
  damped.call();
  damped.call();
  EXPECT_GT(std::abs(damped(47) - 0.81 * k), 1.0);

  // Q10 = 0 also switches the notches of the pitch errors off: above rated
  // speed with a varying speed the pitch differs from a notched run, while
  // the torque (no damping gain) agrees.
  V5Exchange raw, notched;
  notched.q(10) = 1.5;
  for (int i = 0; i < 20; ++i) {
    for (V5Exchange* x : {&raw, &notched}) {
      (*x)(20) = 1.3 + 0.05 * std::sin(0.7 * i);
      ASSERT_GE(x->call(), 0);
    }
  }
  EXPECT_GT(raw(42), 0.0);
  EXPECT_GT(std::abs(raw(42) - notched(42)), 1e-6);
  EXPECT_DOUBLE_EQ(raw(47), notched(47));

  // A shut-down mode other than 1 and 2 fails only once the shut-down time
  // plus the pitch delay has passed.
  V5Exchange stop;
  stop.q(26) = 0.2;
  stop.q(28) = 3.0;
  stop.q(29) = 0.1;
  std::string msg;
  int flag = 0;
  for (int i = 0; i < 6; ++i) flag = stop.call(msg);  // last call at t = 0.25
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(stop.call(msg), 0);  // t = 0.30: not beyond
  EXPECT_EQ(stop.call(msg), -1);  // t = 0.35
  EXPECT_EQ(msg, " ");

  // Mode 1 feathers at the first-stage rate, towards the maximum pitch.
  V5Exchange feather;
  feather.q(26) = 0.2;
  feather.q(28) = 1.0;
  feather.q(29) = 0.0;
  feather.q(30) = 4.0;
  feather.q(31) = 10.0;
  feather.q(32) = 1.0;
  for (int i = 0; i < 6; ++i) ASSERT_GE(feather.call(), 0);
  const double before = feather(42);
  EXPECT_NEAR(feather(9), 4.0 * kV5Deg, 1e-12);
  ASSERT_EQ(feather.call(), 0);
  EXPECT_NEAR(feather(42) - before, 4.0 * kV5Deg * 0.05, 1e-9);
}

}  // namespace
}  // namespace zanto
