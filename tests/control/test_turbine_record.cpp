// The controller record: signals read by name, the input vector of each
// routine and phase, and the delay of the outputs through the lag buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/turbine_record.h"
#include "control/turbine_test_support.h"

namespace zanto {
namespace {

constexpr double kDegToRad = 3.14159 / 180.0;

class ControllerRecord : public TurbineTest {
 protected:
  void SetUp() override {
    TurbineTest::SetUp();
    lay_out();
  }
  // Every state entry k := 1000 + k, every command entry m := 2000 + m; the
  // routine as given.
  void number_entries(int routine) {
    CtrRecord r = rec();
    for (int k = 1; k <= 39; ++k) r.k(k) = 1000 + k;
    for (int m = 0; m <= 262; ++m) r.m(m) = 2000 + m;
    r.m(22) = routine;
  }
};

TEST_F(ControllerRecord, SignalsByNameInAnyCase) {
  CtrRecord r = rec();
  r.k(12) = 0.25;
  r.k(26) = 3.5e6;
  r.k(1) = 4.0;
  int ierr = 0;
  EXPECT_EQ(CTR_3020("yawerror", record_.data(), kPrint, ierr), 0.25);
  EXPECT_EQ(CTR_3020("ElPower", record_.data(), kPrint, ierr), 3.5e6);
  EXPECT_EQ(CTR_3020("Azimuth", record_.data(), kPrint, ierr), 4.0);
  EXPECT_EQ(ierr, 0);
  for (const char* name : {"YAWERR", "AZIMUT", "PITCH", "NOSUCH"}) {
    ierr = 0;
    EXPECT_EQ(CTR_3020(name, record_.data(), kPrint, ierr), -9.9e31) << name;
    EXPECT_EQ(ierr, -1) << name;
    EXPECT_NE(print_out().find("*** ERROR IN CTR_3020 ***"), std::string::npos);
  }
  r.D(1) = 2;
  ierr = 0;
  EXPECT_EQ(CTR_3020("YAWERROR", record_.data(), kPrint, ierr), -9.9e31);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_out().find("*** Illegel Control Type:       2"), std::string::npos);
}

// "UP_VALUE": pitch of the wind-speed curve at the filtered hub wind
// (0.01 new + 0.99 previous), at least the minimum pitch m31, in rad.
TEST_F(ControllerRecord, PitchFromTheFilteredHubWind) {
  CtrRecord r = rec();
  int ierr = 0;
  r.m(31) = 2.0;
  r.k(21) = 12.0;
  EXPECT_NEAR(CTR_3020("UP_VALUE", record_.data(), kPrint, ierr), 2.0 * kDegToRad, 1e-15);
  EXPECT_NEAR(r.m(49), 0.12, 1e-15) << "the filter advances with an empty curve too";
  // A curve below the minimum pitch: the minimum.
  r.m(114) = 2;
  r.m(115) = 0.0, r.m(116) = 0.0, r.m(117) = 30.0, r.m(118) = 1.0;
  EXPECT_NEAR(CTR_3020("UP_VALUE", record_.data(), kPrint, ierr), 2.0 * kDegToRad, 1e-15);
  // pitch = wind speed (deg): two requests in one step differ.
  r.m(31) = 0.0;
  r.m(49) = 0.0;
  r.k(21) = 10.0;
  r.m(117) = 20.0, r.m(118) = 20.0;
  const double first = CTR_3020("UP_VALUE", record_.data(), kPrint, ierr);
  const double second = CTR_3020("UP_VALUE", record_.data(), kPrint, ierr);
  EXPECT_NEAR(first, 0.1 * kDegToRad, 1e-15);
  EXPECT_NEAR(second, (0.1 + 0.01 * (10.0 - 0.1)) * kDegToRad, 1e-15);
  // Beyond the curve the last interval is extended.
  r.m(49) = 40.0;
  r.k(21) = 40.0;
  EXPECT_NEAR(CTR_3020("UP_VALUE", record_.data(), kPrint, ierr), 40.0 * kDegToRad, 1e-12);
  EXPECT_EQ(ierr, 0);
}

TEST_F(ControllerRecord, InputVectorOfEachRoutineAndPhase) {
  const auto k = [](int i) { return 1000.0 + i; };
  const auto m = [](int i) { return 2000.0 + i; };
  const double m32deg = m(32) * kDegToRad * (180.0 / 3.14159);
  struct Case {
    int routine, scenario;
    std::string instr;
    std::vector<double> in;
  };
  const std::vector<double> sim1{k(2),  k(3),  k(4),  k(26), k(10), k(25), k(11),
                                 k(12), k(21), k(13), k(5),  k(6),  k(7),  k(22),
                                 k(23), k(24), k(14), k(1),  k(15)};
  const std::vector<double> sim3{k(2),  k(3),  k(4),  k(26), k(10), k(25), k(11),
                                 k(12), k(21), k(13), k(14), k(32), k(1)};
  // The occurrence steps carry the control interval in force (state 29),
  // not the requested one.
  auto with_tail = [&](std::vector<double> v) {
    v.insert(v.end(), {m32deg, m(29), k(29), m(30)});
    return v;
  };
  const std::vector<double> ini13{k(29), m(31) * kDegToRad, m(32) * kDegToRad, m(33), m(34), 0.0,
                                  m(35), m(24), m(25), m(26), m(29), 1.0};
  const Case cases[] = {
      {1, 0, "INI", ini13},
      {3, 0, "INI", ini13},
      {2, 1, "INI", {0.0, k(29)}},
      {1, 0, "SIM", sim1},
      {1, 0, "OCC", with_tail(sim1)},
      {3, 0, "SIM", sim3},
      {3, 0, "OCC", with_tail(sim3)},
      {2, 1, "SIM", {k(10), k(21)}},
      {2, 2, "SIM", {k(10), k(2), k(3), k(4), k(21), m(31) * kDegToRad, m(32) * kDegToRad, m(33),
                     m(34), k(26), k(11), k(38), k(39)}},
      {2, 4, "SIM", {k(10)}},
      {2, 7, "OCC", {k(10), k(2), k(3), k(4), k(21), k(29)}},
  };
  for (const Case& c : cases) {
    number_entries(c.routine);
    std::vector<double> swap(10, 0.0);
    swap[1] = c.scenario;
    std::vector<double> in(kCtrVectorCapacity, -1.0);
    int nin = 0, ierr = 0;
    CTR_1411(c.instr, record_.data(), 0.0, nin, in.data(), kCtrVectorCapacity, swap.data(), kPrint,
             ierr);
    ASSERT_EQ(ierr, 0) << c.routine << c.instr;
    ASSERT_EQ(nin, static_cast<int>(c.in.size())) << c.routine << c.instr;
    for (int i = 0; i < nin; ++i) EXPECT_NEAR(in[i], c.in[i], 1e-9) << c.routine << c.instr << i;
  }
}

TEST_F(ControllerRecord, InputVectorRefusals) {
  struct Case {
    int type, routine, scenario;
    std::string line;
  };
  const Case cases[] = {
      {4, 0, 1, "*** Illegel Routine     :       0"},
      {4, 5, 1, "*** Illegel Routine     :       5"},
      {3, 1, 1, "*** Illegel Control Type:       3"},
      {4, 2, 3, "Illegel ULS scenario:       3"},
  };
  for (const Case& c : cases) {
    number_entries(c.routine);
    rec().D(1) = c.type;
    std::vector<double> swap(10, 0.0), in(kCtrVectorCapacity, 0.0);
    swap[1] = c.scenario;
    int nin = 0, ierr = 0;
    CTR_1411("SIM", record_.data(), 0.0, nin, in.data(), kCtrVectorCapacity, swap.data(), kPrint,
             ierr);
    EXPECT_EQ(ierr, -1) << c.line;
    const std::string out = print_out();
    EXPECT_NE(out.find("*** ERROR IN CTR_1411 ***\n" + c.line + "\n"), std::string::npos)
        << out;
  }
}

// Outputs of successive calls (call i gives i, 10 i, ...) as applied after
// the lag buffer.
TEST_F(ControllerRecord, LagBufferDelaysByOneCallLessThanItsLength) {
  struct Case {
    int nlag;
    std::vector<double> applied;
  };
  const Case cases[] = {
      {0, {1, 2, 3, 4, 5}}, {1, {1, 2, 3, 4, 5}}, {2, {1, 1, 2, 3, 4}}, {3, {1, 2, 1, 2, 3}}};
  for (const Case& c : cases) {
    CtrRecord r = rec();
    r.k(30) = c.nlag;
    for (int w = 0; w < 4; ++w) r.D(r.s4 + w) = 0.0;  // the ring starts empty
    for (int call = 1; call <= 5; ++call) {
      double out[4] = {1.0 * call, 10.0 * call, 100.0 * call, 1000.0 * call};
      ASSERT_TRUE(ctr_lag_outputs(record_.data(), 4, out, r.s5));
      const double a = c.applied[call - 1];
      EXPECT_EQ(out[0], a) << "nLag " << c.nlag << " call " << call;
      EXPECT_EQ(out[3], 1000.0 * a);
    }
  }
}

TEST_F(ControllerRecord, LagBufferMustFitBeforeItsLimit) {
  CtrRecord r = rec();
  r.k(30) = 100;  // p = s4 + 51; 100 columns of 5 outputs reach s4 + 551 > s5
  double out[5] = {1, 2, 3, 4, 5};
  EXPECT_FALSE(ctr_lag_outputs(record_.data(), 5, out, r.s5));
  EXPECT_EQ(out[0], 1.0);
  EXPECT_TRUE(ctr_lag_outputs(record_.data(), 4, out, r.s5));  // 400 + s4 + 51 <= s5
}

}  // namespace
}  // namespace zanto
