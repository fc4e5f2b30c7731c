// FaultTurbine fault scenarios: the event rows of an occurrence against the pitch
// and torque demands they produce, call after call.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "control/turbine_faults.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kFaultDeg = 3.1415 / 180.0;  // the scenarios' own degree factor
constexpr int kFaultRow = 12;                  // entries per event column

struct FaultRow {
  int code1, code2;
  double value;
  std::vector<double> extra;
};

// The packed event table: header column (count, T0), then one column per row
// of kind 2.
std::vector<double> fault_event_table(const std::vector<FaultRow>& rows, double t0,
                                      int row = kFaultRow) {
  std::vector<double> t(row * (rows.size() + 1), 0.0);
  t[0] = static_cast<double>(rows.size());
  t[1] = t0;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    double* c = t.data() + row * (j + 1);
    c[0] = 2;
    c[1] = rows[j].code1;
    c[2] = rows[j].code2;
    c[3] = rows[j].value;
    for (std::size_t k = 0; k < rows[j].extra.size(); ++k) c[4 + k] = rows[j].extra[k];
  }
  return t;
}

// A built-in (routine 2) turbine: speed, three pitches, wind, step time.
struct FaultTurbine {
  std::vector<double> a = std::vector<double>(100, 0.0);
  double in[6] = {1.0, 0.1, 0.1, 0.1, 10.0, 0.05};
  double out[4] = {};
  int nout = 0;
  FaultTurbine() {
    for (int k = 6; k <= 8; ++k) a[k - 1] = 90.0;  // idling (feather) pitch, deg
    a[17] = 1234.0;                                // controller torque
  }
  int call(double time, const std::vector<double>& events, double dt = 0.05) {
    int ierr = 0;
    CTR_5300(2, time, a.data(), dt, 6, in, nout, out, events.data(), kFaultRow, kUnitTerminalOut, ierr);
    return ierr;
  }
  void pitch(double p1, double p2, double p3) {
    in[1] = p1;
    in[2] = p2;
    in[3] = p3;
  }
};

using FaultScenarioTest = TerminalTest;

// Closes the unit of the model-1 trace so that the next model-1 call starts
// a new file; returns the file's path.
std::filesystem::path close_fault_trace() {
  for (int u = 1; u <= kUnitMax; ++u) {
    UnitInquiry q;
    if (unit_inquire(u, q) && q.opened && q.file.find("_genfault.txt") != std::string::npos) {
      unit_close(u);
    }
  }
  return file_prefix() + "_genfault.txt";
}

TEST_F(FaultScenarioTest, WithoutEventRowsTheTripIsImmediateAndTheBladesFeatherAtTenDegPerS) {
  FaultTurbine t;
  const auto ev = fault_event_table({}, 0.0);
  ASSERT_EQ(t.call(1.0, ev), 0);
  EXPECT_EQ(t.nout, 4);
  const double step = 10.0 * 0.05 * kFaultDeg;
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(t.out[k], 0.1 + step, 1e-12);
  EXPECT_EQ(t.a[45], 2.0);  // trip state
  // The reference is the last output: the blades ramp on at the rate.
  t.pitch(0.3, 0.3, 0.3);
  ASSERT_EQ(t.call(1.05, ev), 0);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(t.out[k], 0.1 + 2 * step, 1e-12);
  // ... and stop at the feather pitch.
  t.a[5] = 0.1 / kFaultDeg + 0.001;
  ASSERT_EQ(t.call(1.1, ev), 0);
  EXPECT_NEAR(t.out[0], 0.1 + 0.001 * kFaultDeg, 1e-12);
  EXPECT_NEAR(t.out[1], 0.1 + 3 * step, 1e-12);
  EXPECT_EQ(t.a[38], -1.0);
  EXPECT_EQ(t.a[47], 3.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(FaultScenarioTest, TheLastTorqueRowDecides) {
  struct Case {
    const char* name;
    std::vector<FaultRow> rows;
    double torque;
  } cases[] = {
      {"time row, then value row: controller torque", {{13, 1, 0.5, {}}, {13, 31, 5000.0, {}}}, 1234.0},
      {"value row, then time row: fixed torque", {{13, 31, 5000.0, {}}, {13, 1, 0.5, {}}}, 5000.0},
      {"time not reached: controller torque", {{13, 31, 5000.0, {}}, {13, 1, 2.0, {}}}, 1234.0},
      {"time since the occurrence", {{13, 31, 5000.0, {}}, {13, 2, 0.4, {}}}, 5000.0},
      {"torque lost", {{12, 1, 0.5, {}}}, 0.0},
      {"torque loss not yet", {{12, 2, 0.6, {}}}, 1234.0},
      {"unknown time code never met", {{12, 7, 0.0, {}}}, 1234.0},
      {"brake torque added", {{12, 1, 9.0, {}}, {16, 31, 300.0, {}}, {16, 1, 0.0, {}}}, 1534.0},
      {"brake alone: no scenario torque yet", {{16, 31, 300.0, {}}, {16, 1, 0.0, {}}}, 300.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaultTurbine t;
    ASSERT_EQ(t.call(1.0, fault_event_table(c.rows, 0.5)), 0);
    EXPECT_DOUBLE_EQ(t.out[3], c.torque);
  }
}

TEST_F(FaultScenarioTest, RunawayBladesMoveAtTheirRateOrJumpToTheLimit) {
  struct Case {
    const char* name;
    double rate, limit;
    double first, second;  // blade-2 angle after calls 1 and 2, deg
  } cases[] = {
      {"rate 0 jumps", 0.0, 30.0, 30.0, 30.0},
      {"rate 20 deg/s", 20.0, 30.0, 0.2 / kFaultDeg + 1.0, 0.2 / kFaultDeg + 2.0},
      {"clipped at the limit", 200.0, 18.0, 18.0, 18.0},
      {"negative rate", -40.0, 5.0, 0.2 / kFaultDeg - 2.0, 0.2 / kFaultDeg - 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaultTurbine t;
    t.pitch(0.1, 0.2, 0.3);
    const auto ev = fault_event_table({{20, 7, 2, {}}, {20, 8, c.limit, {}}, {20, 9, c.rate, {}}}, 0.0);
    ASSERT_EQ(t.call(1.0, ev), 0);
    EXPECT_NEAR(t.out[1], c.first * kFaultDeg, 1e-12);
    EXPECT_NEAR(t.out[0], 0.1, 1e-12);  // the others hold their reference
    EXPECT_NEAR(t.out[2], 0.3, 1e-12);
    EXPECT_EQ(t.a[45], 0.0);  // runaway: no trip
    ASSERT_EQ(t.call(1.05, ev), 0);
    EXPECT_NEAR(t.out[1], c.second * kFaultDeg, 1e-12);
  }
  // Two runaway blades share the angle and run at the rate, not twice it.
  FaultTurbine t;
  t.pitch(0.2, 0.2, 0.2);
  const auto ev = fault_event_table(
      {{20, 7, 1, {}}, {20, 7, 3, {}}, {20, 8, 80.0, {}}, {20, 9, 20.0, {}}}, 0.0);
  ASSERT_EQ(t.call(1.0, ev), 0);
  ASSERT_EQ(t.call(1.05, ev), 0);
  EXPECT_NEAR(t.out[0], (0.2 / kFaultDeg + 2.0) * kFaultDeg, 1e-12);
  EXPECT_NEAR(t.out[2], (0.2 / kFaultDeg + 2.0) * kFaultDeg, 1e-12);
}

TEST_F(FaultScenarioTest, AStuckBladeHoldsItsPitchAndOutOfRangeNumbersMeanNone) {
  for (double blade : {0.0, 4.0, 2.0}) {
    SCOPED_TRACE(blade);
    FaultTurbine t;
    t.pitch(0.1, 0.15, 0.1);
    ASSERT_EQ(t.call(1.0, fault_event_table({{17, 7, blade, {}}}, 0.0)), 0);
    const double fed = 0.15 + 10.0 * 0.05 * kFaultDeg;
    EXPECT_NEAR(t.out[1], blade == 2.0 ? 0.15 : fed, 1e-12);
    EXPECT_NEAR(t.out[0], 0.1 + 10.0 * 0.05 * kFaultDeg, 1e-12);
  }
  FaultTurbine t;
  ASSERT_EQ(t.call(1.0, fault_event_table({{20, 7, 2, {}}, {17, 7, 2, {}}}, 0.0)), -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN CTR_5320 ***\n*** Runaway and Stuck on same blade:     2\n"
            "*** ERROR IN CTR_5300 ***\n");
  ASSERT_EQ(t.call(1.0, fault_event_table({{20, 7, 4, {}}}, 0.0)), -1);
  EXPECT_NE(printed().find("*** ERROR IN CTR_5320 ***"), std::string::npos);
}

TEST_F(FaultScenarioTest, DriftingPitchesShutTheTurbineDown) {
  const std::vector<FaultRow> runaway = {{20, 7, 1, {}}, {20, 8, 0.0, {}}};
  // Default limits: pitches far apart never trigger.
  FaultTurbine t;
  t.pitch(0.0, 1.0, 1.5);
  ASSERT_EQ(t.call(1.0, fault_event_table(runaway, 0.0)), 0);
  EXPECT_EQ(t.a[45], 0.0);
  EXPECT_EQ(printed(), "");
  struct Case {
    const char* name;
    FaultRow limit;
  } cases[] = {{"blade to blade", {22, 8, 5.0, {}}}, {"against the reference", {23, 8, 5.0, {}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaultTurbine u;
    auto rows = runaway;
    rows.push_back(c.limit);
    u.pitch(0.2, 0.2, 0.2);
    ASSERT_EQ(u.call(1.0, fault_event_table(rows, 0.0)), 0);
    EXPECT_EQ(u.a[45], 0.0);
    EXPECT_EQ(printed(), "");
    u.pitch(0.2, 0.2 + 6.0 * kFaultDeg, 0.2);
    ASSERT_EQ(u.call(1.05, fault_event_table(rows, 0.0)), 0);
    EXPECT_EQ(printed(), " Shuts down due to diffpitch \n");
    EXPECT_EQ(u.a[45], 2.0);
  }
}

TEST_F(FaultScenarioTest, TripsByTimeAndByOverspeed) {
  const auto timed = fault_event_table({{18, 2, 1.0, {}}, {18, 9, 4.0, {}}}, 10.0);
  FaultTurbine t;
  ASSERT_EQ(t.call(10.5, timed), 0);
  EXPECT_EQ(t.a[45], 0.0);
  EXPECT_NEAR(t.out[0], 0.1, 1e-12);
  ASSERT_EQ(t.call(11.0, timed), 0);
  EXPECT_EQ(t.a[45], 2.0);
  EXPECT_NEAR(t.out[0], 0.1 + 4.0 * 0.05 * kFaultDeg, 1e-12);

  // Overspeed: 1000 RPM is 104.72 rad/s.
  const auto over = fault_event_table({{20, 7, 1, {}}, {20, 8, 0.0, {}}, {13, 9, 1000.0, {}}}, 0.0);
  FaultTurbine u;
  u.in[0] = 100.0;
  ASSERT_EQ(u.call(1.0, over), 0);
  EXPECT_EQ(u.a[45], 0.0);
  EXPECT_DOUBLE_EQ(u.out[3], 1234.0);
  u.in[0] = 105.0;
  ASSERT_EQ(u.call(1.05, over), 0);
  EXPECT_EQ(printed(), "  Trip flag activated \n");
  EXPECT_EQ(u.a[45], 2.0);
  EXPECT_EQ(u.out[3], 0.0);
  EXPECT_EQ(u.a[41], 1.0);
}

TEST_F(FaultScenarioTest, TheGeneratorStopsWhenTheRotorTurnsBackwards) {
  // Before the trip (runaway keeps the state at 0) a negative speed does not
  // stop the generator within the first 1000 calls.
  FaultTurbine t;
  t.in[0] = -1.0;
  const auto runaway = fault_event_table({{20, 7, 1, {}}, {20, 8, 0.0, {}}, {12, 1, 1e9, {}}}, 0.0);
  for (int i = 0; i < 1001; ++i) ASSERT_EQ(t.call(i * 0.05, runaway), 0);
  EXPECT_EQ(t.a[37], 0.0);
  EXPECT_DOUBLE_EQ(t.out[3], 1234.0);
  ASSERT_EQ(t.call(60.0, runaway), 0);
  EXPECT_EQ(t.a[37], 1.0);
  EXPECT_EQ(t.out[3], 0.0);
  EXPECT_EQ(printed(), "");

  // After the trip: at once, with the line, and the added torque goes too.
  FaultTurbine u;
  u.in[0] = -0.5;
  ASSERT_EQ(u.call(1.0, fault_event_table({{16, 31, 300.0, {}}, {16, 1, 0.0, {}}}, 0.0)), 0);
  EXPECT_EQ(printed(), "  Genrator has stopped\n");
  EXPECT_EQ(u.out[3], 0.0);
}

TEST_F(FaultScenarioTest, GeneratorFaultTorques) {
  // Linear model: duration 0 lasts 1 s; the torque falls from the level to 0.
  const auto linear = fault_event_table(
      {{12, 1, 1e9, {}}, {24, 1, 5.0, {}}, {24, 2, 0.0, {}}, {24, 31, 2e6, {}}}, 5.0);
  FaultTurbine t;
  ASSERT_EQ(t.call(4.0, linear), 0);
  EXPECT_DOUBLE_EQ(t.out[3], 1234.0);  // not started yet (no trip rows: feathering)
  ASSERT_EQ(t.call(5.25, linear), 0);
  EXPECT_DOUBLE_EQ(t.out[3], 2e6 * 0.75);
  ASSERT_EQ(t.call(5.999, linear), 0);
  EXPECT_NEAR(t.out[3], 2e6 * 0.001, 1e-6);
  ASSERT_EQ(t.call(6.0, linear), 0);
  EXPECT_EQ(t.out[3], 0.0);

  // Start by speed (RPM) and a table of (time, torque).
  const auto table = fault_event_table(
      {{12, 1, 1e9, {}}, {24, 9, 100.0, {}}, {24, 2, 3.0, {}}, {24, 241, 3, {0.0, 0.0, 1.0, 1000.0, 2.0, 500.0}}},
      0.0);
  FaultTurbine u;
  u.in[0] = 10.0;  // 95.5 RPM
  ASSERT_EQ(u.call(1.5, table), 0);
  EXPECT_DOUBLE_EQ(u.out[3], 1234.0);
  u.in[0] = 10.5;  // 100.3 RPM
  ASSERT_EQ(u.call(1.5, table), 0);
  EXPECT_DOUBLE_EQ(u.out[3], 750.0);
  u.in[0] = 1.0;  // the flag stays set
  ASSERT_EQ(u.call(0.5, table), 0);
  EXPECT_DOUBLE_EQ(u.out[3], 500.0);
  // A table longer than its row is refused.
  EXPECT_EQ(u.call(1.0, fault_event_table({{24, 241, 5, {}}}, 0.0)), -1);
}

TEST_F(FaultScenarioTest, GeneratorFaultModelOneFollowsItsTwoCurves) {
  // e1 = 16.3 (curve 1 at its stored points), e2 = 6.283 so that the ratio is
  // the speed, e4 = 1 (curve 2 at its points), speed 3: curve 1 halfway
  // between 0.6923 (ratio 2) and 0.8462 (ratio 4); t = 0.25: curve 2 halfway
  // between 0 and 0.7. The step puts the phase at pi/2.
  const double e1 = double(16.3f), e2 = double(6.283f);
  const double w = 3.0;
  const double dt = (M_PI / 2) / (e2 * w);
  const double value = 1e6, e3 = 2e6, e4 = 1.0, e5 = 3e6, e6 = 1e4;
  const auto ev = fault_event_table(
      {{24, 1, 0.0, {}}, {24, 2, 10.0, {}}, {24, 242, value, {e1, e2, e3, e4, e5, e6}}}, 0.0);
  FaultTurbine t;
  t.in[0] = w;
  ASSERT_EQ(t.call(0.25, ev, dt), 0);
  const double c1 = 0.5 * (0.692307710647583 + 0.8461538553237915);
  const double c2 = 0.5 * 0.699999988079071;
  const double expected = (c1 * value + c2 * e3) + 2.0 / 3.0 * c1 * e5 + e6;
  EXPECT_NEAR(t.out[3], expected, 1e-3);
  EXPECT_NEAR(t.a[61], M_PI / 2, 1e-12);
  // Negative speed: the offset changes sign and curve 1 extrapolates its
  // first segment to the ratio -3 (with a trip the generator would stop, so
  // look at the model itself).
  FaultScenario sc;
  int ierr = 0;
  CTR_5320(ev.data(), kFaultRow, sc, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  double phase = 0.0;
  const double neg = Ctr_GenFaultModel1(sc, 0.25, 0.25, -w, -dt, phase);
  const double c1n = -3.0 * 0.42307692766189575;
  EXPECT_NEAR(neg, (c1n * value + c2 * e3) + 2.0 / 3.0 * c1n * e5 - e6, 1e-3);
  // The trace goes to a file beside the results, one line a call.
  const std::filesystem::path trace = close_fault_trace();
  const auto lines = lines_of(trace);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 11u * 14u);
  std::filesystem::remove(trace);
}

TEST_F(FaultScenarioTest, GeneratorFaultModelOneWithACurveOfZeroWidth) {
  // The setting of the test above (speed 3, t = 0.25, phase pi/2). A decay
  // time e4 that is not positive drops the transient part c2*e3, leaving
  // c1*value + (2/3)*c1*e5 + e6 with c1 halfway between 0.6923 and 0.8462;
  // a ratio scale e1 of 0 is refused.
  const double e2 = double(6.283f);
  const double w = 3.0;
  const double dt = (M_PI / 2) / (e2 * w);
  const double value = 1e6, e3 = 2e6, e5 = 3e6, e6 = 1e4;
  const double c1 = 0.5 * (0.692307710647583 + 0.8461538553237915);
  struct Case {
    const char* name;
    double e1, e4;
    int ierr;
  } cases[] = {{"decay time 0", double(16.3f), 0.0, 0},
               {"negative decay time", double(16.3f), -1.0, 0},
               {"ratio scale 0", 0.0, 1.0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ev = fault_event_table(
        {{24, 1, 0.0, {}}, {24, 2, 10.0, {}}, {24, 242, value, {c.e1, e2, e3, c.e4, e5, e6}}},
        0.0);
    FaultTurbine t;
    t.in[0] = w;
    ASSERT_EQ(t.call(0.25, ev, dt), c.ierr);
    if (c.ierr == 0) {
      ASSERT_TRUE(std::isfinite(t.out[3]));
      EXPECT_NEAR(t.out[3], c1 * value + 2.0 / 3.0 * c1 * e5 + e6, 1e-3);
      EXPECT_EQ(printed(), "");
    } else {
      EXPECT_EQ(printed(),
                "*** ERROR IN CTR_5320 ***\n*** Model 1 ratio e1   :     0\n"
                "*** ERROR IN CTR_5300 ***\n");
    }
  }
  std::filesystem::remove(close_fault_trace());
}

TEST_F(FaultScenarioTest, GeneratorFaultModelTwoDecaysAroundItsTable) {
  // Table (0, 1000), (2, 3000); oscillation 500 with decay time 1 s at the
  // phase pi/2; offset 20 by the sign of the speed.
  const double w = 2.0, e2 = 1.0;
  const double dt = (M_PI / 2) / (e2 * w);
  struct Case {
    double t, e3, expected;
  } cases[] = {
      {0.5, 1.0, 1500.0 + 500.0 * std::exp(-0.5) + 20.0},
      {1.0, 1.0, 2000.0 + 500.0 * std::exp(-1.0) + 20.0},
      {0.0, 0.0, 1000.0 + 20.0},  // no decay time: no oscillation
  };
  for (const Case& c : cases) {
    const auto ev = fault_event_table(
        {{24, 243, 500.0, {0.0, e2, c.e3, 20.0, 2.0, 0.0, 1000.0, 2.0, 3000.0}}}, 0.0, 20);
    FaultScenario sc;
    int ierr = 0;
    CTR_5320(ev.data(), 20, sc, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    double phase = 0.0;
    EXPECT_NEAR(Ctr_GenFaultModel2(sc, c.t, w, dt, phase), c.expected, 1e-9) << c.t;
  }
}

TEST_F(FaultScenarioTest, TheStateTravelsWithTheParameterArray) {
  const auto ev = fault_event_table({{13, 31, 5000.0, {}}, {13, 1, 1.0, {}}, {18, 1, 1.2, {}}}, 0.0);
  FaultTurbine t;
  for (int i = 0; i < 4; ++i) ASSERT_EQ(t.call(0.9 + 0.1 * i, ev), 0);
  FaultTurbine copy = t;
  for (int i = 4; i < 8; ++i) {
    ASSERT_EQ(t.call(0.9 + 0.1 * i, ev), 0);
    ASSERT_EQ(copy.call(0.9 + 0.1 * i, ev), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t.out[k], copy.out[k]);
  }
  EXPECT_EQ(t.a, copy.a);

  // A call without torque rows keeps the torques of the last call.
  FaultTurbine u;
  ASSERT_EQ(u.call(1.0, fault_event_table({{13, 31, 5000.0, {}}, {13, 1, 0.0, {}},
                                     {16, 31, 70.0, {}}, {16, 1, 0.0, {}}},
                                    0.0)),
            0);
  EXPECT_DOUBLE_EQ(u.out[3], 5070.0);
  ASSERT_EQ(u.call(1.05, fault_event_table({}, 0.0)), 0);
  EXPECT_DOUBLE_EQ(u.out[3], 5070.0);
}

TEST_F(FaultScenarioTest, OtherRoutinesAndOperations) {
  // Routine 1 binds speed 5, step 22, pitches 1-3, max pitch 20 (deg) and the
  // torque 21 at the first call.
  double in[23] = {};
  in[0] = in[1] = in[2] = 0.5;
  in[4] = 12.0;
  in[19] = 30.0;
  in[20] = 4000.0;
  in[21] = 0.1;
  std::vector<double> a(100, 0.0);
  double out[4];
  int nout = 0, ierr = 0;
  const auto ev = fault_event_table({}, 0.0);
  CTR_5300(1, 1.0, a.data(), 0.1, 23, in, nout, out, ev.data(), kFaultRow, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(out[3], 0.0);  // no torque rows: 0 before the first call
  EXPECT_NEAR(out[0], std::min(0.5 + 1.0 * kFaultDeg, 30.0 * kFaultDeg), 1e-12);
  a.assign(100, 0.0);
  const auto lost = fault_event_table({{12, 1, 5.0, {}}}, 0.0);
  CTR_5300(1, 1.0, a.data(), 0.1, 23, in, nout, out, lost.data(), kFaultRow, kUnitTerminalOut, ierr);
  EXPECT_DOUBLE_EQ(out[3], 4000.0);
  CTR_5300(4, 1.0, a.data(), 0.1, 23, in, nout, out, ev.data(), kFaultRow, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN CTR_5300 ***\n");
  FaultState s;
  ierr = 0;
  CTR_5310(3, a.data(), s, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN CTR_5310 ***\n");
}

}  // namespace
}  // namespace zanto
