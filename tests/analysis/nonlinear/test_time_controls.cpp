// Time-triggered controls of a step: the wake-up test of a sleep code, the
// coordinate-update suspension, the advance of the analysis time, the result
// and print cycles of the results sequence and the time-dependent materials.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/time_controls.h"
#include "data/named_parameters.h"
#include "platform/units.h"
#include "support/element_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

TEST(ChkStoStep, WakesByTimeOrByCombination) {
  struct Case {
    int a, b, mode;
    double t;
    bool want;
  };
  const Case cases[] = {
      {250000, 0, 1, 2.5, true},  {250000, 3, 1, 2.4, false}, {7, 7, 0, 99.0, true},
      {0, 0, 0, 0.0, false},      {-5, -5, 0, 0.0, false},    {7, 8, 0, 99.0, false},
      {7, 7, 2, 0.0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Chk_StoStep(c.a, c.b, c.mode, c.t), c.want) << c.a << " " << c.b << " " << c.mode;
}

// A parameter store of its own for the routines that take MSTRU.
class ParameterStore : public TerminalTest {
 protected:
  void SetUp() override {
    int err = 0;
    STROPN(store_.data(), 200, 1, 1, kUnitTerminalOut, err);
    ASSERT_EQ(err, 0);
  }
  void put(std::string_view name, int v) {
    int err = 0;
    PTSTRU(store_.data(), name, v, kUnitTerminalOut, err);
    ASSERT_EQ(err, 0);
  }
  void put_real(std::string_view name, double v) {
    int err = 0;
    PTTSTR(store_.data(), name, v, kUnitTerminalOut, err);
    ASSERT_EQ(err, 0);
  }
  int get(std::string_view name) {
    int err = 0;
    return GTSTRU(store_.data(), name, kUnitTerminalOut, err);
  }
  std::int32_t* mstru() { return store_.data(); }
  std::vector<std::int32_t> store_ = std::vector<std::int32_t>(4000, 0);
};

using Ewyksw = ParameterStore;

TEST_F(Ewyksw, SuspensionByCombinationStartsAndEnds) {
  put("IWYKOD", -3);
  put("NEWLTY", 0);
  const int want[] = {-3, -3, 3, 0};
  for (int comb = 1; comb <= 4; ++comb) {
    int ierr = 0;
    EWYKSW(comb, 0.0, mstru(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(get("IWYKOD"), want[comb - 1]) << "combination " << comb;
  }
}

TEST_F(Ewyksw, SuspensionByTimeStartsAt2_5AndEndsAt15) {
  put("IWYKOD", -(10000 * 1500 + 250));
  put("NEWLTY", 1);
  struct Step {
    double time;
    int want;
  };
  const Step steps[] = {{2.4, -15000250}, {2.5, 15000250}, {14.9, 15000250}, {15.0, 0}};
  for (const Step& s : steps) {
    int ierr = 0;
    EWYKSW(1, s.time, mstru(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(get("IWYKOD"), s.want) << "time " << s.time;
  }
}

TEST_F(Ewyksw, AlwaysOnAndOffStay) {
  for (int code : {0, 99999999}) {
    put("IWYKOD", code);
    put("NEWLTY", 0);
    int ierr = 0;
    EWYKSW(5, 100.0, mstru(), kUnitTerminalOut, ierr);
    EXPECT_EQ(get("IWYKOD"), code);
  }
}

TEST(Timacc, AdvancesTheTimeByRunKind) {
  struct Case {
    const char* what;
    int idynsw, newlty;
    double want;
  };
  const Case cases[] = {
      {"static, load-controlled: unchanged", 0, 0, 1.0},
      {"static, time-controlled: the load level", 0, 1, 3.5},
      {"dynamic: one time step on", 1, 0, 1.25},
      {"dynamic with a static first step", 2, 1, 1.25},
  };
  for (const Case& c : cases) {
    double time = 1.0;
    int ierr = 0;
    TIMACC(time, 0.25, 3.5, c.idynsw, c.newlty, 1, 1, nullptr, nullptr, 0, nullptr,
           kUnitTerminalOut, ierr);
    EXPECT_DOUBLE_EQ(time, c.want) << c.what;
    EXPECT_EQ(ierr, 0);
  }
}

using Scyupd = ParameterStore;

TEST_F(Scyupd, LoadControlledRunCountsEveryStep) {
  put("NEWLTY", 0);
  int lststo = 4, ierr = 0;
  SCyUpd(mstru(), lststo, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(lststo, 5);
  EXPECT_EQ(get("ITOTST"), 5);
}

// Result cycle 0.5 with time steps of 0.2 from time 0: a row at the first
// step, then whenever the end of the step reaches the last stored time plus
// the cycle; the cycle counts on from the end of that step (0.6, 1.2, 1.8).
TEST_F(Scyupd, TimeControlledRunStoresOnTheResultCycle) {
  put("NEWLTY", 1);
  put_real("DtRes", 0.5);
  put_real("DtPri", 1.0);
  put_real("TDelta", 0.2);
  int lststo = 0;
  std::vector<double> stored_at;  // end time of the steps that store
  std::vector<double> printed_at;
  for (int n = 0; n < 10; ++n) {
    const double time = 0.2 * n;
    put_real("Time", time);
    int ierr = 0;
    const int before = lststo;
    SCyUpd(mstru(), lststo, kUnitTerminalOut, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(get("ISTFIL"), lststo > before ? 1 : 0);
    EXPECT_EQ(get("ITOTST"), lststo);
    if (lststo > before) stored_at.push_back(time + 0.2);
    if (get("ISTTRM") == 1) printed_at.push_back(time + 0.2);
  }
  const std::vector<double> want_stored = {0.2, 0.6, 1.2, 1.8};
  ASSERT_EQ(stored_at.size(), want_stored.size());
  for (std::size_t k = 0; k < want_stored.size(); ++k)
    EXPECT_NEAR(stored_at[k], want_stored[k], 1e-9);
  const std::vector<double> want_printed = {0.2, 1.0, 2.0};
  ASSERT_EQ(printed_at.size(), want_printed.size());
  for (std::size_t k = 0; k < want_printed.size(); ++k)
    EXPECT_NEAR(printed_at[k], want_printed[k], 1e-9);
}

class TimDepMatTest : public ElementModel {};

TEST_F(TimDepMatTest, PassesWithoutTimeDependentMaterialsAndReportsOne) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  put("NMA", 1);
  int ierr = 0;
  ints("MATYP")[0] = 1;
  TimDepMat(iw(), rw(), 0.5, kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");

  // A combination-driven material without a sign mode fails in TimDepMat01.
  ints("MATYP")[0] = 2;
  reals("TMAPA")[1] = 1.0;
  reals("TMAPA")[3] = -9999.0;
  TimDepMat(iw(), rw(), 0.5, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN TimDepMat01 ***"), std::string::npos) << out;
  EXPECT_NE(out.find("* ERROR   IN ROUTINE TimDepMat *"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
