// Per-step turbine control: call interval and lag at initiation, the outside
// controller stubs, the call decision, the filtered demands, the pitch
// bearings, the start-up repair and the occurrence criteria.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "control/controllers.h"
#include "control/turbine_control_step.h"
#include "control/turbine_library.h"
#include "control/turbine_record.h"
#include "control/turbine_test_support.h"
#include "support/named_work_array.h"

namespace zanto {
namespace {

class TurbineControlStep : public TurbineTest {
 protected:
  void SetUp() override {
    TurbineTest::SetUp();
    lay_out();
  }
  // A parameter file named in section 2, so that no prompt is needed.
  void name_parameter_file(const std::string& name) {
    CtrRecord r = rec();
    auto* words = reinterpret_cast<std::int32_t*>(&r.D(r.s2));
    for (int k = 0; k < 256; ++k) words[k] = k < static_cast<int>(name.size()) ? name[k] : ' ';
  }
};

// dTContr = max(m23, dt) rounded to whole steps; nLag = m21 / dTContr.
TEST_F(TurbineControlStep, InitiationFixesCallIntervalAndLag) {
  struct Case {
    double dt, m23, m21;
    int nskip;
    double dtc;
    int nlag;
  };
  const Case cases[] = {
      {0.01, 0.026, 0.0, 3, 0.03, 0},
      {0.01, 0.005, 0.0, 1, 0.01, 0},
      {0.01, 0.0, 0.03, 1, 0.01, 3},
      {0.02, 0.1, 0.25, 5, 0.1, 3},  // 2.5 calls of lag round away from zero
  };
  for (const Case& c : cases) {
    // A fresh scratch folder and print file for each case (the last one is
    // removed by the fixture).
    TearDown();
    SetUp();
    CtrRecord r = rec();
    r.m(22) = 1;
    r.m(23) = c.m23;
    r.m(21) = c.m21;
    name_parameter_file("discon.par");
    int ierr = 0;
    CTR_1410(record_.data(), "INI", 0.0, c.dt, 20, nullptr, kPrint, ierr);
    EXPECT_EQ(ierr, -1) << "the outside controller is not available";
    EXPECT_EQ(r.k(27), c.nskip) << c.m23;
    EXPECT_NEAR(r.k(29), c.dtc, 1e-12) << c.m23;
    EXPECT_EQ(r.k(30), c.nlag) << c.m21;
    EXPECT_EQ(r.k(28), 0.0);
  }
}

TEST_F(TurbineControlStep, OutsideControllerEndsTheInitiationWithItsTrace) {
  for (int routine : {1, 3}) {
    CtrRecord r = rec();
    r.m(22) = routine;
    name_parameter_file("discon.par");
    int ierr = 0;
    CTR_1410(record_.data(), "INI", 0.0, 0.01, 20, nullptr, kPrint, ierr);
    EXPECT_EQ(ierr, -1);
    const std::string terminal = printed();
    EXPECT_NE(terminal.find(" *** ERROR in CtrlSysCreateInstance \n"
                            " ***          Control Unavailable ! \n"),
              std::string::npos)
        << terminal;
    EXPECT_NE(print_out().find("*** ERROR IN CTR_1410 ***"), std::string::npos);
  }
}

TEST_F(TurbineControlStep, EveryLibraryOperationIsAFailingStub) {
  int ctrl = 0, nin = 1, nout = 0, cap = 100, ierr = 0, fail = 0;
  double t = 0.0, in[1] = {0.0}, out[4] = {0, 0, 0, 0}, swap[4] = {0, 0, 0, 0};
  float avr[1000] = {};
  std::string file(256, ' '), outname(1024, ' '), msg(256, ' ');
  const std::string unavailable = " *** ERROR.   Control Unavailable ! \n";
  CtrlSysInitialise(ctrl, in, nin, file, swap, ierr, msg);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), unavailable);
  ierr = 0;
  CtrlSysStep(ctrl, t, in, nin, out, cap, nout, swap, ierr, msg);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), unavailable);
  CtrlSysExchange(avr, fail, file, outname, msg);
  EXPECT_EQ(fail, -1);
  EXPECT_EQ(printed(), unavailable);
}

TEST_F(TurbineControlStep, ABlankParameterFileNameIsAskedForAndEndOfInputFails) {
  std::istringstream none("");
  std::ostringstream terminal;
  set_terminal_streams(&none, &terminal);
  CtrRecord r = rec();
  r.m(22) = 2;
  int ierr = 0;
  CTR_1410(record_.data(), "INI", 0.0, 0.01, 20, nullptr, kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  unit_flush(kUnitTerminalOut);
  EXPECT_NE(terminal.str().find("Give discon input  file             :  "), std::string::npos);
  set_terminal_streams(nullptr, nullptr);
}

// After the initiation the first step calls; then every nSkpCall-th step.
TEST_F(TurbineControlStep, CallsEveryNSkpCallSteps) {
  CtrRecord r = rec();
  r.k(27) = 3;
  r.k(16) = -1;
  std::string calls;
  for (int step = 1; step <= 8; ++step) {
    calls += ctr_call_due(record_.data()) ? 'C' : '.';
    r.k(16) = calls.back() == 'C' ? 1 : r.k(16);
    r.k(16) = 0;  // the measurement after the step
  }
  EXPECT_EQ(calls, "C..C..C.");
}

TEST_F(TurbineControlStep, DemandsApproachAConstantOutputByHalvesAndJumpInAnOccurrence) {
  CtrRecord r = rec();
  r.m(51) = 0.5;
  const double out[4] = {0.8, 0.4, 0.2, 1000.0};
  const double expected[] = {0.4, 0.6, 0.7, 0.75};
  for (double e : expected) {
    ctr_demands(record_.data(), out, false);
    EXPECT_DOUBLE_EQ(r.k(17), e);
    EXPECT_DOUBLE_EQ(r.k(20), 1250.0 * e);
    EXPECT_EQ(r.k(9), r.k(17));
  }
  ctr_demands(record_.data(), out, true);
  EXPECT_EQ(r.k(17), 0.8);
  EXPECT_EQ(r.k(20), 1000.0);
}

// The weight is each record's own: a weight outside (0, 1) means 0.5 for that
// record, whatever another record gave before.
TEST_F(TurbineControlStep, EachRecordFiltersWithItsOwnWeight) {
  std::vector<double> other = record_;
  CtrRecord a = rec(), b(other.data());
  a.m(51) = 0.25;
  b.m(51) = 0.0;
  const double out[4] = {1.0, 1.0, 1.0, 1.0};
  ctr_demands(record_.data(), out, false);
  ctr_demands(other.data(), out, false);
  EXPECT_DOUBLE_EQ(a.k(17), 0.25);
  EXPECT_DOUBLE_EQ(b.k(17), 0.5);
}

// Blade 1 on a bearing (type 495), blade 2 on another element type: the
// bearing turns towards the demand by at most m18 a step.
TEST_F(TurbineControlStep, PitchBearingsMoveAtMostTheLargestChangePerStep) {
  CtrRecord r = rec();
  r.m(0) = 2;
  r.m(1) = 1;
  r.m(2) = 2;
  r.m(18) = 0.1;
  r.k(17) = 0.3;
  r.k(18) = 0.3;
  const std::vector<std::int32_t> meltyp{495, 15}, mpelhi{1, 41};
  std::vector<double> elhist(80, 0.0);
  // History entry 8: prescribed values at 21; entry 9: current values at
  // 11 + 6 = 17.
  elhist[7] = 21;
  elhist[8] = 11;
  elhist[40 + 7] = 21;
  elhist[40 + 8] = 11;
  double pitch = 0.0;  // current pitch a is minus the fourth current value
  for (double expect : {0.1, 0.2, 0.3, 0.3}) {
    elhist[16 + 3] = -pitch;
    int ierr = 0;
    CTR_1401(record_.data(), meltyp.data(), elhist.data(), mpelhi.data(), kPrint, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(elhist[20 + 3], -expect, 1e-15);
    for (int i : {0, 1, 2, 4, 5}) EXPECT_EQ(elhist[20 + i], 0.0);
    pitch = -elhist[20 + 3];  // the bearing reaches what was prescribed
  }
  EXPECT_EQ(elhist[40 + 20 + 3], 0.0) << "not a bearing";
  r.D(1) = 3;
  int ierr = 0;
  CTR_1401(record_.data(), meltyp.data(), elhist.data(), mpelhi.data(), kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_out().find("*** ERROR IN CTR_1401 ***"), std::string::npos);
}

TEST_F(TurbineControlStep, StartUpScheduleOfAnOutsideController) {
  CtrRecord r = rec();
  r.m(47) = 100.0;  // start-up time
  r.m(32) = 90.0;   // maximum pitch, deg
  constexpr double kDeg = 0.017453277777777776;
  struct Case {
    double time, pitch;
  };
  const Case cases[] = {{0.0, 50 * kDeg},  {14.9, 50 * kDeg}, {15.0, 10 * kDeg},
                        {24.9, 10 * kDeg}, {25.0, 5 * kDeg},  {29.9, 5 * kDeg},
                        {30.0, 2 * kDeg},  {99.0, 2 * kDeg}};
  for (const Case& c : cases) {
    double out[4] = {0.0, 0.0, 0.0, 0.0};
    int ierr = 0;
    Discon_2_Repair(record_.data(), c.time, 4, out, kPrint, ierr);
    ASSERT_EQ(ierr, 0);
    for (int b = 0; b < 3; ++b) EXPECT_NEAR(out[b], c.pitch, 1e-9) << c.time;
  }
  // After the start-up, or with a demand of its own, the outputs stay; the
  // maximum pitch caps them.
  double out[4] = {0.0, 0.2, 3.0, 0.0};
  int ierr = 0;
  Discon_2_Repair(record_.data(), 100.0, 4, out, kPrint, ierr);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.2);
  EXPECT_NEAR(out[2], 90.0 * 3.14159 / 180.0, 1e-12);
  // The torque is ramped in while the generator is below its minimum speed.
  r.m(24) = 50.0;
  r.m(29) = 1000.0;
  r.k(10) = 10.0;
  double torque[4] = {0.5, 0.5, 0.5, 400.0};
  Discon_2_Repair(record_.data(), 25.0, 4, torque, kPrint, ierr);
  EXPECT_NEAR(torque[3], -0.75 * 1000.0, 1e-9);
}

// The occurrence control over a model store: a set of records of which the
// active one is set 2.
class Occurrences : public TurbineControlStep {
 protected:
  static constexpr int kMxOccPr = 20;
  void build(const std::vector<std::vector<double>>& records) {
    model_ = std::make_unique<NamedWorkArray>(200000, kPrint);
    std::vector<double> occurs;
    for (const auto& rec : records) {
      std::vector<double> row(kMxOccPr, 0.0);
      std::copy(rec.begin(), rec.end(), row.begin());
      occurs.insert(occurs.end(), row.begin(), row.end());
    }
    model_->book("OCCURS", occurs);
    model_->book("OCC_PACK", std::vector<double>(kMxOccPr * (records.size() + 1), 0.0));
    model_->book("CTRLDATA", record_);
    model_->put("iActOcc", 2);
    model_->put("nOccurs", static_cast<int>(records.size()));
    model_->put("nControl", 1);
    model_->put("MxOccPr", kMxOccPr);
    model_->put("MxCtrlPr", kCtrRecordLength);
  }
  int step(double time) {
    int ierr = 0;
    CTR_0300(model_->iw(), model_->rw(), "SIM", time, 0.1, kPrint, ierr);
    return ierr;
  }
  double flag() { return model_->reals("OCC_PACK")[2]; }
  std::unique_ptr<NamedWorkArray> model_;
};

TEST_F(Occurrences, ATimeCriterionBeginsAtTheFirstStepAtOrAfterItsTime) {
  // (set, record kind, kind, sub-kind, value); set 1 is not active.
  build({{1, 1, 18, 1, 0.05}, {2, 1, 18, 1, 0.3}});
  for (double t : {0.1, 0.2}) {
    ASSERT_EQ(step(t), 0);
    EXPECT_EQ(flag(), 0.0) << t;
    EXPECT_EQ(model_->get("iOccBegn"), 0);
  }
  ASSERT_EQ(step(0.3), 0);
  EXPECT_EQ(flag(), 1.0);
  EXPECT_EQ(model_->get("iOccBegn"), 1);
  EXPECT_FLOAT_EQ(model_->get_real("Occ_Time"), 0.3f);
  EXPECT_EQ(model_->reals("OCC_PACK")[1], 0.3);
  EXPECT_NE(printed().find(" Time  Criteria Activated"), std::string::npos);
  ASSERT_EQ(step(0.4), 0);
  EXPECT_EQ(flag(), 1.0) << "a begun occurrence stays on";
}

TEST_F(Occurrences, ANotBeforeCriterionKeepsItOffUntilItsTime) {
  build({{2, 1, 18, 1, 0.1}, {2, 1, 19, 1, 0.35}});
  for (double t : {0.1, 0.2, 0.3}) {
    ASSERT_EQ(step(t), 0);
    EXPECT_EQ(flag(), 0.0) << t;
  }
  EXPECT_NE(printed().find(" After Criteria Switched OFF OccBegin"), std::string::npos);
  ASSERT_EQ(step(0.4), 0);
  EXPECT_EQ(flag(), 1.0);
  EXPECT_EQ(model_->reals("OCC_PACK")[0], 2.0);
}

TEST_F(Occurrences, NoActiveSetOrNoMatchingRecordDoesNothing) {
  build({{1, 1, 18, 1, 0.0}});
  ASSERT_EQ(step(1.0), 0);
  EXPECT_EQ(flag(), 0.0);
  EXPECT_EQ(model_->reals("OCC_PACK")[0], 0.0);
  model_->put("iActOcc", 0);
  ASSERT_EQ(step(1.0), 0);
  EXPECT_EQ(model_->get("iOccBegn"), 0);
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// A built-in controller named by its command file is initiated from that
// file (the name kept in the record) and called at the first step.
TEST_F(TurbineControlStep, BuiltInControllerRunsFromItsCommandFile) {
  ASSERT_EQ(read_record("BEGINCONTROL_GENERAL\nROUTINE ULSALS\nGENERATOR 1 GEAR 97.0\n"
                        "ENDCONTROL_GENERAL\nBEGINULSALS\nSCENARIO TORQUE\n"
                        "MAGNET TORQUE 500.0\nENDULSALS\n"),
            0);
  CtrRecord r = rec();
  r.k(16) = -1.0;  // as the set-up leaves it
  int ierr = 0;
  CTR_1410(record_.data(), "INI", 0.0, 0.01, 20, nullptr, kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_out();
  EXPECT_EQ(r.swap()[48], 97.0) << "the gearbox ratio in SWAP entry 49";
  EXPECT_EQ(r.k(31), 0.0);
  EXPECT_EQ(r.swap()[1], 4.0) << "the scenario read from the file";
  CTR_1410(record_.data(), "SIM", 0.01, 0.01, 20, nullptr, kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_out();
  EXPECT_EQ(r.k(16), 1.0) << "called";
}

}  // namespace
}  // namespace zanto
