// The global results record: the row of a step, the control displacement,
// the combination time, the reserve load factor, and the restart row with
// the replay of the step state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_parameters.h"
#include "results/global_results.h"
#include "support/store_parameters.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using i32 = std::int32_t;

constexpr int kWidth = 37;
constexpr int kSteps = 12;
constexpr int kGlobalResultsMstruWords = 3010;

class GlobalResults : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = process_records();
    reset();
  }
  // A fresh record and step state.
  virtual void reset() {
    process_records() = ProcessRecords{};
    unitcm().LPU = kUnitTerminalOut;
    unitcm().LTO = kUnitTerminalOut;
    maxcom().MXGLPR = kWidth;
    maxcom().MXSTEP = kSteps;
    maxcom().MXLCMB = 3;
    sizcom().NLCOMB = 3;
    sizcom().NCNODS = 1;
    mstru_.assign(kGlobalResultsMstruWords, 0);
    int ierr = 0;
    STROPN(mstru_.data(), kGlobalResultsMstruWords, 1, 1, 0, ierr);
    mglres_.assign(kWidth * kSteps, 0);
    tglres_.assign(kWidth * kSteps, 0.0);
    mcomb_.assign(12, 0);
    tlcomb_.assign(15, 0.0);
    timelc_.assign(3, 0.0);
  }
  void TearDown() override { process_records() = saved_; }

  i32& w(int r, int k) { return mglres_[static_cast<std::size_t>((r - 1) * kWidth + k - 1)]; }
  double& c(int r, int k) { return tglres_[static_cast<std::size_t>((r - 1) * kWidth + k - 1)]; }
  void put(std::string_view name, double v) {
    int err = 0;
    PTTSTR(mstru_.data(), name, v, 0, err);
  }
  void put_int(std::string_view name, int v) { param_put(mstru_.data(), name, v, 0); }
  double param(std::string_view name) { return param_real(mstru_.data(), name, 0); }

  // Packs row LSTSTO with the given step values.
  int pack(int row, int comb, int step, double curlod) {
    StepState& s = stpcom();
    s.LSTSTO = row, s.ILCOMB = comb, s.ICSTEP = step, s.CURLOD = curlod;
    return glores(1, 0, 0);
  }
  int glores(int mode, int irstep, int ircomb) {
    int ierr = 9;
    GLORES(mode, irstep, ircomb, ires_, curstf_, enrgy1_, tol_, irst_, ievelm_, ievcod_, irsrow_,
           nlowst_, mcomb_.data(), tlcomb_.data(), mstru_.data(), mcnodi_.data(),
           mcnodr_.data(), u_.data(), mglres_.data(), tglres_.data(), timelc_.data(), ierr);
    return ierr;
  }

  std::vector<i32> mstru_, mglres_, mcomb_;
  std::vector<double> tglres_, tlcomb_, timelc_;
  std::vector<i32> mcnodi_{1, 1};
  std::vector<double> mcnodr_{1.0};
  std::vector<double> u_ = std::vector<double>(12, 0.0);
  int ires_ = 1, irst_ = 0, ievelm_ = 44, ievcod_ = 7, irsrow_ = -1, nlowst_ = -1;
  double curstf_ = 0.75, enrgy1_ = 2.5, tol_ = 1e-3;

 private:
  ProcessRecords saved_;
};

TEST(ControlDisplacement, OneSeveralOrNoControlFreedoms) {
  // Node 2 freedom 3 holds -0.4, node 1 freedom 1 holds 0.3.
  std::vector<double> u(12, 0.0);
  u[8] = -0.4;
  u[0] = 0.3;
  std::vector<i32> pairs{2, 3, 1, 1};
  std::vector<double> weights{2.0, 1.0}, zero{0.0, 0.0};
  const double several = std::sqrt((4.0 * 0.16 + 1.0 * 0.09) / 5.0);
  EXPECT_DOUBLE_EQ(CTLDSP(1, pairs.data(), weights.data(), u.data(), 9.0), -0.8);
  EXPECT_DOUBLE_EQ(CTLDSP(2, pairs.data(), weights.data(), u.data(), 9.0), several);
  EXPECT_EQ(CTLDSP(0, pairs.data(), weights.data(), u.data(), 9.0), 9.0);
  EXPECT_EQ(CTLDSP(2, pairs.data(), zero.data(), u.data(), 9.0), 9.0);
}

TEST_F(GlobalResults, RowOfAStepHoldsItsCountersAndMeasures) {
  StepState& s = stpcom();
  s.IRUNNO = 2, s.NEV = 3, s.NELXTR = 5, s.ITKDS = 1, s.Wi = 6.5, s.DETERM = 4.25;
  s.DINRM1 = 0.125, s.LONRM1 = 0.375, s.DITEST = 1e-4, s.LOTEST = 2e-4, s.TIME = 0.0;
  s.CTLDEF = 0.0625;
  u_[0] = 0.2;
  put_int("ITER", 4);
  maxcom().NEWLTY = 0;
  put("ReacXdir", 1.5), put("ReacYdir", -2.5), put("ReacZdir", 3.5);
  put("BShearGL", 8.0), put("OVTMOMGL", 9.0), put_int("iDirBSGL", 2);
  put("AppXdir", 0.5), put("AppYdir", 0.25), put("AppZdir", 0.125);
  // Row 2: step i lies MXGLPR words after step i - 1.
  ASSERT_EQ(pack(2, 1, 1, 0.5), 0);
  EXPECT_EQ(std::vector<i32>(mglres_.begin() + kWidth, mglres_.begin() + kWidth + 15),
            (std::vector<i32>{2, 1, 1, 3, 44, 7, 5, 1, 0, 1, 4, 0, 0, 0, 0}));
  // First step of the combination: CDISP1 becomes the control displacement.
  EXPECT_DOUBLE_EQ(s.CDISP1, 0.2);
  EXPECT_FLOAT_EQ(static_cast<float>(param("RDITOT")), 0.2f);
  const double expected[] = {0.5,  0.75, 0.2, 6.5, 1e-3, 4.25, 2.5, 0.2, 0.125, 0.375,
                             1e-4, 2e-4, 0.0, 1.5, -2.5, 3.5,  8.0, 9.0, 2.0,  0.0};
  for (int k = 1; k <= 20; ++k) EXPECT_FLOAT_EQ(c(2, k), expected[k - 1]) << k;
  EXPECT_EQ(c(2, 34), 0.5);
  EXPECT_EQ(c(2, 35), 0.25);
  EXPECT_EQ(c(2, 36), 0.125);
  EXPECT_EQ(c(1, 1), 0.0);  // row 1 untouched
  // A later step keeps CDISP1.
  u_[0] = 0.7;
  ASSERT_EQ(pack(3, 1, 2, 0.6), 0);
  EXPECT_DOUBLE_EQ(s.CDISP1, 0.2);
  EXPECT_DOUBLE_EQ(c(3, 3), 0.7);
  // Without control nodes the default measure CTLDEF is recorded.
  sizcom().NCNODS = 0;
  ASSERT_EQ(pack(4, 1, 3, 0.7), 0);
  EXPECT_DOUBLE_EQ(c(4, 3), 0.0625);
}

TEST_F(GlobalResults, SwitchGroupsFollowColumnTwenty) {
  struct Case {
    int cob, ice;
    int ice_col;   // where TotIceXf / EngDnt goes
  };
  put("BUOYFORT", 11.0), put("COGabsZ", 12.0);
  put("TotIceXf", 21.0), put("EngDnt", 31.0), put("EngShp", 33.0);
  for (const Case& k : {Case{1, 1, 31}, Case{0, 1, 21}, Case{1, 0, 31}, Case{0, 0, 21}}) {
    std::fill(tglres_.begin(), tglres_.end(), -1.0);
    put_int("iCOBflag", k.cob), put_int("iICEflag", k.ice);
    ASSERT_EQ(pack(1, 1, 1, 0.5), 0);
    EXPECT_EQ(c(1, 21), k.cob ? 11.0 : (k.ice ? 21.0 : 31.0)) << k.cob << k.ice;
    EXPECT_EQ(c(1, k.ice_col), k.ice ? 21.0 : 31.0) << k.cob << k.ice;
    EXPECT_EQ(c(1, k.ice_col + 2), k.ice ? 0.0 : 33.0) << k.cob << k.ice;
    if (k.cob) {
      EXPECT_EQ(c(1, 30), 12.0);
    } else {
      EXPECT_EQ(c(1, 24), -1.0);  // columns 24 to 30 not written
    }
    EXPECT_EQ(c(1, 37), -1.0);
  }
}

TEST_F(GlobalResults, ColumnOneAndImpactEnergyUnderImpact) {
  put("RelImpEn", 0.25), put("TlcMXimp", 4.0);
  struct Case {
    int impcsw;
    double energy, col1, col20;
  };
  for (const Case& k : {Case{0, 3.0, 2.0, 0.0}, Case{1, 3.0, 0.25, 3.0}, Case{-1, -3.0, 0.25, 0.0},
                        Case{2, 3.0, 0.5, 3.0}}) {
    swtcom().IMPCSW = k.impcsw;
    stpcom().impact_energy = k.energy;
    ASSERT_EQ(pack(1, 1, 1, 2.0), 0);
    EXPECT_EQ(c(1, 1), k.col1) << k.impcsw;
    EXPECT_EQ(c(1, 20), k.col20) << k.impcsw;
  }
}

TEST_F(GlobalResults, StaticTimeRunsLinearlyBetweenCombinationEndTimes) {
  timelc_ = {0.0, 10.0, 30.0};
  // Rows: combination 2 from row 1, combination 3 from row 3.
  ASSERT_EQ(pack(1, 2, 1, 0.5), 0);
  EXPECT_DOUBLE_EQ(c(1, 13), 5.0);  // first row: base 0
  ASSERT_EQ(pack(2, 2, 2, 1.0), 0);
  EXPECT_DOUBLE_EQ(c(2, 13), 10.0);
  stpcom().TIME = 0.0;
  ASSERT_EQ(pack(3, 3, 1, 0.25), 0);
  EXPECT_DOUBLE_EQ(c(3, 13), 10.0 + 20.0 * 0.25);
  // The time never goes back.
  stpcom().TIME = 40.0;
  ASSERT_EQ(pack(4, 3, 2, 0.5), 0);
  EXPECT_DOUBLE_EQ(c(4, 13), 40.0);
  // A dynamic run keeps its own time.
  swtcom().IDYNSW = 1;
  stpcom().TIME = 1.0;
  ASSERT_EQ(pack(5, 3, 3, 0.5), 0);
  EXPECT_DOUBLE_EQ(c(5, 13), 1.0);
}

TEST_F(GlobalResults, CombinationTimeEdges) {
  timelc_ = {0.0, 0.0, 0.0};
  stpcom().TIME = 7.5;
  ASSERT_EQ(pack(1, 1, 1, 0.5), 0);
  EXPECT_EQ(c(1, 13), 7.5);  // all combination times 0: TIME kept
  EXPECT_EQ(TIMCMB(1, 0.5, 3, mglres_.data(), kWidth, timelc_.data()), 0.0);
  timelc_ = {5.0, 0.0, 20.0};
  EXPECT_EQ(TIMCMB(-1, 0.5, 3, mglres_.data(), kWidth, timelc_.data()), -9.99e20);
  EXPECT_EQ(TIMCMB(1, -0.5, 3, mglres_.data(), kWidth, timelc_.data()), -9.99e20);
  EXPECT_EQ(TIMCMB(3, 0.5, 3, mglres_.data(), kWidth, timelc_.data()), -9.99e20);  // no row
  // Rows 1 (combination 1), 2 (combination 2, time 0), 3 (combination 3):
  // the base of combination 3 skips combination 2 back to combination 1.
  w(1, 2) = 1, w(2, 2) = 2, w(3, 2) = 3;
  EXPECT_DOUBLE_EQ(TIMCMB(3, 0.5, 3, mglres_.data(), kWidth, timelc_.data()), 12.5);
  // A combination beyond the table has no time.
  EXPECT_EQ(TIMCMB(4, 0.5, 3, mglres_.data(), kWidth, timelc_.data()), -9.99e20);
}

TEST_F(GlobalResults, ReserveLoadFactorFromTheReactionPath) {
  put_int("iRLFCalc", 1);
  // Proportional reactions: E equals the load level, column 1 keeps CURLOD.
  for (int r = 1; r <= 3; ++r) {
    put("ReacXdir", 3.0 * r), put("ReacYdir", 4.0 * r);
    ASSERT_EQ(pack(r, 1, r, 0.5 * r), 0);
  }
  EXPECT_DOUBLE_EQ(c(3, 1), 1.5);
  EXPECT_DOUBLE_EQ(c(3, 37), 1.5);
  // Reactions that grow more slowly: path length 5 + 1 = 6, first increment
  // 5, first level 0.5: E = 0.6 < 0.99 * 2.0.
  put("ReacXdir", 3.0 * 3 + 0.6), put("ReacYdir", 4.0 * 3 + 0.8);
  ASSERT_EQ(pack(4, 1, 4, 2.0), 0);
  const double e = 0.5 * (15.0 + 1.0) / 5.0;
  EXPECT_NEAR(c(4, 1), e, 1e-6);
  EXPECT_DOUBLE_EQ(c(4, 37), 2.0);
}

TEST_F(GlobalResults, IllegalControlDisplacementWritesNoRow) {
  u_[0] = 1.0e101;
  std::fill(tglres_.begin(), tglres_.end(), -1.0);
  EXPECT_EQ(pack(1, 1, 1, 0.5), 1);
  EXPECT_EQ(printed(), "\n  *** ERROR IN GLORES   ***\n\n\n   Illegal Global Displaceent  \n");
  EXPECT_EQ(w(1, 2), 0);
  EXPECT_EQ(c(1, 1), -1.0);
}

// Rows for the restart search: combination 1 steps 1-4 (restart data at 2),
// combination 2 steps 1-8 (restart data at 3 and 6).
class RestartRows : public GlobalResults {
 protected:
  void reset() override {
    GlobalResults::reset();
    int r = 0;
    for (int comb = 1; comb <= 2; ++comb) {
      for (int step = 1; step <= (comb == 1 ? 4 : 8); ++step) {
        ++r;
        w(r, 1) = 0, w(r, 2) = comb, w(r, 3) = step, w(r, 8) = r % 3;
        w(r, 9) = (comb == 1 && step == 2) || (comb == 2 && (step == 3 || step == 6));
        w(r, 10) = 1;
        c(r, 1) = 0.1 * r, c(r, 2) = r == 3 ? 0.0 : 1.0, c(r, 3) = 0.01 * r;
        c(r, 6) = 100.0 + r, c(r, 7) = 1000.0 + r, c(r, 13) = 1.0 * r, c(r, 15) = 5.0;
      }
    }
  }
};

TEST_F(RestartRows, RestartRowIsTheLastStoredAtOrBeforeTheRequestedStep) {
  struct Case {
    int comb, step, row;
  };
  // (2, 7): rows of combination 2 step 3 (row 7) and 6 (row 10): 10.
  // (2, 2): no stored row of combination 2 before step 3: row 2 of combination 1.
  for (const Case& k : {Case{2, 7, 10}, Case{2, 2, 2}, Case{2, 6, 10}, Case{1, 3, 2}}) {
    reset();
    ASSERT_EQ(glores(2, k.step, k.comb), 0);
    EXPECT_EQ(irsrow_, k.row) << k.comb << "/" << k.step;
    EXPECT_EQ(stpcom().LSTSTO, k.row);
  }
}

TEST_F(RestartRows, RestoresTheStepStateAndClearsLaterRows) {
  ASSERT_EQ(glores(2, 7, 2), 0);
  const StepState& s = stpcom();
  EXPECT_EQ(s.ILCOMB, 2);
  EXPECT_EQ(s.ICSTEP, 6);
  EXPECT_DOUBLE_EQ(s.CURLOD, 1.0);
  EXPECT_DOUBLE_EQ(s.CTLDEF, 0.1);
  EXPECT_DOUBLE_EQ(s.TIME, 10.0);
  EXPECT_DOUBLE_EQ(s.PRVLOD, 0.9);
  EXPECT_DOUBLE_EQ(s.DETOLD, 109.0);
  EXPECT_DOUBLE_EQ(s.CTLOLD, 0.09);
  EXPECT_EQ(s.ITKDSO, 0);
  EXPECT_EQ(irst_, 1);
  EXPECT_DOUBLE_EQ(enrgy1_, 1010.0);
  EXPECT_EQ(nlowst_, 0);
  EXPECT_FLOAT_EQ(static_cast<float>(param("ResTim")), 10.0f);
  // The replay saved each combination's last state.
  EXPECT_EQ(mcomb_[3], 4);
  EXPECT_EQ(mcomb_[7], 6);
  EXPECT_DOUBLE_EQ(tlcomb_[0], 0.4);
  EXPECT_DOUBLE_EQ(tlcomb_[5], 1.0);
  EXPECT_DOUBLE_EQ(tlcomb_[6], 1010.0);
  // Rows after the restart row are cleared in words and columns 1 to 15.
  EXPECT_EQ(w(11, 2), 0);
  EXPECT_EQ(c(11, 15), 0.0);
  EXPECT_EQ(w(10, 2), 2);
  int used = 0, ierr = 9;
  CNTNZR(mglres_.data(), used, kWidth, kSteps, ierr);
  EXPECT_EQ(used, 10);
  EXPECT_EQ(ierr, 0);
}

TEST_F(RestartRows, LowStiffnessCountAndTimeCodes) {
  // Row 3 has zero stiffness: restarting at row 3 counts one.
  ASSERT_EQ(glores(2, 3, 1), 0);
  EXPECT_EQ(irsrow_, 2);
  EXPECT_EQ(nlowst_, 0);
  struct Case {
    int code, row;
  };
  // Times: row r at r seconds. 9.5 s: last restart row not after it is row
  // 7; below every restart row: from the beginning.
  for (const Case& k : {Case{-9500, 7}, Case{-10000, 10}, Case{-1500, 0}}) {
    reset();
    stpcom().ILCOMB = 2;
    mcomb_[7] = 99;
    ASSERT_EQ(glores(2, 0, k.code), 0);
    EXPECT_EQ(stpcom().LSTSTO, k.row) << k.code;
    if (k.row == 0) {
      EXPECT_EQ(mcomb_[7], 0);
    }
  }
}

TEST_F(RestartRows, AnAbsentCombinationIsReported) {
  EXPECT_EQ(glores(2, 5, 3), 1);
  const std::string text = printed();
  EXPECT_NE(text.find("    Error in restart specification"), std::string::npos) << text;
  EXPECT_NE(text.find("    Cannot find load step :   3 /  4"), std::string::npos) << text;
}

}  // namespace
}  // namespace zanto
