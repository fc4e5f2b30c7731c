// Soil-spring histories after a converged step: the loading direction, the
// cyclic degradation and the strain-rate effect rescale a spring's soil curve
// from its reference forces; and the services that set the records up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "numerics/spring_curves.h"
#include "platform/units.h"
#include "soil/soil_history.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

constexpr int kSoilHistMx = 80;      // MXMAPR
constexpr int kSoilHistOpt = 9;      // MxPilOpt
constexpr int kSoilHistDamg = 2;     // MxDamgPr

// Material 1 is the spring (words 1 and 2 name the axial curve 2 and the
// lateral curve 3), materials 2 and 3 are curves with soil-history records.
// One element, a one-node spring unless two_nodes() is called.
struct SoilHistoryModel {
  RV tmapa = RV(3 * kSoilHistMx, 0.0);
  IV matyp = {3, 2, 2}, msoilmat = {0, 1, 2};
  IV mpevec = {1, 7}, mpmnpc = {1, 2};
  RV tfle = RV(12, 0.0), tdfle = RV(12, 0.0), dupl = RV(12, 0.0), ul = RV(12, 0.0);
  RV lambac = RV(3, 0.0), elmdamg = RV(kSoilHistDamg, 0.0);
  RV soilcyc = RV(3 * kSoilHistOpt, 0.0), soilrate = RV(3 * kSoilHistOpt, 0.0);
  IV mpile = IV(2 * 20, 0);  // piles 11 and 7

  explicit SoilHistoryModel(const RV& axial, const RV& lateral = {100.0, 1.0, 150.0, 3.0}) {
    tmapa[0] = 2;
    tmapa[1] = 3;
    curve(2, axial);
    curve(3, lateral);
    mpile[0] = 11;
    mpile[20] = 7;
  }
  double* col(int mat) { return tmapa.data() + (mat - 1) * kSoilHistMx; }
  void curve(int mat, const RV& pts) {
    double* c = col(mat);
    const int n = static_cast<int>(pts.size() / 2);
    for (std::size_t i = 0; i < pts.size(); ++i) c[8 + i] = pts[i];
    c[7] = n;
    c[6] = 2 * n + 9;
    int ierr = 0;
    Spr2Soil(n, c + 8, c + 2 * n + 8, kSoilHistMx - 2 * n - 8, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
  }
  // Record word w of the curve material's history.
  double& w(int mat, int k) { return col(mat)[static_cast<int>(col(mat)[6]) - 1 + k - 1]; }
  int m(int mat) { return static_cast<int>(w(mat, 2)); }
  double force(int mat, int i) { return w(mat, 2 + 2 * i); }
  double reference(int mat, int i) { return w(mat, 2 * m(mat) + 8 + i); }
  void two_nodes() {
    mpevec = {1, 13};
    mpmnpc = {1, 3};
  }
  int direction(double f) {
    tfle[0] = f;
    int ierr = 0;
    SoilHist_01(1, tfle.data(), mpevec.data(), 1, tmapa.data(), kSoilHistMx, msoilmat.data(),
                kUnitTerminalOut, ierr);
    return ierr;
  }
  int cyclic(int ipile) {
    int ierr = 0;
    SoilHist_02(1, tfle.data(), mpevec.data(), 1, tmapa.data(), kSoilHistMx, msoilmat.data(),
                soilcyc.data(), kSoilHistOpt, ipile, mpile.data(), tdfle.data(), dupl.data(),
                lambac.data(), elmdamg.data(), kSoilHistDamg, kUnitTerminalOut, ierr);
    return ierr;
  }
  int rate(int ipile, double tdelta) {
    int ierr = 0;
    SoilHist_04(1, ul.data(), mpmnpc.data(), 1, tmapa.data(), kSoilHistMx, msoilmat.data(),
                soilrate.data(), kSoilHistOpt, ipile, mpile.data(), tdelta, elmdamg.data(), kSoilHistDamg,
                kUnitTerminalOut, ierr);
    return ierr;
  }
  // Option block (0 P-Y, 1 T-Z) of option 1 in table t: two (x, y) pairs.
  static void block(RV& t, int which, double x1, double y1, double x2, double y2) {
    double* b = t.data() + which * kSoilHistOpt;
    b[0] = 2;
    b[1] = x1;
    b[2] = y1;
    b[3] = x2;
    b[4] = y2;
  }
};

// (force, displacement) curves.
const RV kSymmetric = {-150.0, -3.0, -100.0, -1.0, 100.0, 1.0, 150.0, 3.0};
const RV kHalfTension = {-75.0, -3.0, -50.0, -1.0, 100.0, 1.0, 150.0, 3.0};  // r = 0.5
const RV kNoTension = {100.0, 1.0, 150.0, 3.0};

TEST(SoilHistory, DirectionFactorMovesFivePercentTowardsTheLoadedSide) {
  TerminalCapture out;
  SoilHistoryModel s(kHalfTension);
  ASSERT_EQ(s.w(2, 2 * s.m(2) + 5), 1.0);
  // Within a run of one direction f_n = target + (f_0 - target) 0.95^n; a
  // zero force keeps the direction, so the factor goes on towards 0.5.
  const double forces[] = {-10.0, -10.0, -10.0, 0.0, 10.0, 10.0};
  double f = 1.0, start = 1.0, target = 1.0;
  int n = 0;
  for (double F : forces) {
    const double t = F > 0.0 ? 1.0 : F < 0.0 ? 0.5 : target;
    if (t != target) {
      target = t;
      start = f;
      n = 0;
    }
    ASSERT_EQ(s.direction(F), 0);
    ++n;
    f = target + (start - target) * std::pow(0.95, n);
    EXPECT_NEAR(s.w(2, 2 * s.m(2) + 8), f, 1e-14) << F;
    EXPECT_EQ(s.w(2, 2 * s.m(2) + 6), target == 1.0 ? 1.0 : 2.0) << F;
    for (int i = 1; i <= s.m(2); ++i) EXPECT_NEAR(s.force(2, i), f * s.reference(2, i), 1e-12);
  }
  EXPECT_EQ(out.take(), "");
}

TEST(SoilHistory, SymmetricCurvesAndLateralCurvesAreNotRescaled) {
  struct Case {
    const char* what;
    RV curve;
    int soil_kind;
  };
  const Case cases[] = {{"symmetric axial curve", kSymmetric, 1},
                        {"asymmetric curve marked lateral", kHalfTension, 2},
                        {"no tension: direction rule off", kNoTension, 1}};
  for (const Case& c : cases) {
    SoilHistoryModel s(c.curve);
    s.msoilmat[1] = c.soil_kind;
    const double p1 = s.force(2, 1);
    for (int k = 0; k < 5; ++k) ASSERT_EQ(s.direction(-20.0), 0);
    EXPECT_EQ(s.force(2, 1), p1) << c.what;
    EXPECT_EQ(s.w(2, 2 * s.m(2) + 8), 1.0) << c.what;
  }
}

TEST(SoilHistory, CurveWithoutTensionDecaysWhenPulledWithTheRuleOn) {
  // No negative force: r = 0. With the direction rule switched on, a pulled
  // spring loses 5 % of its forces per step.
  SoilHistoryModel s(kNoTension);
  const int m = s.m(2);
  EXPECT_EQ(s.w(2, 2 * m + 7), 0.0);
  s.w(2, 2 * m + 5) = 1.0;
  for (int n = 1; n <= 4; ++n) {
    ASSERT_EQ(s.direction(-1.0), 0);
    for (int i = 1; i <= m; ++i) {
      EXPECT_NEAR(s.force(2, i), std::pow(0.95, n) * s.reference(2, i), 1e-11) << n;
    }
  }
}

TEST(SoilHistory, RecordOutsideItsColumnFails) {
  TerminalCapture out;
  SoilHistoryModel s(kHalfTension);
  s.col(2)[6] = kSoilHistMx - 5;  // the record would run past the column
  EXPECT_EQ(s.direction(-10.0), -1);
  EXPECT_EQ(out.take(), "*** ERROR IN SoilHist_01       ***\n");
}

TEST(SoilHistory, CyclicDegradationFollowsTheWorkDone) {
  SoilHistoryModel s(kSymmetric);
  // T-Z table g(x) = 0.6 - 0.004 x; pile 7 (second record) has option 1.
  SoilHistoryModel::block(s.soilcyc, 1, 0.0, 0.6, 100.0, 0.2);
  s.mpile[20 + 9] = 1;
  const int m = s.m(2);
  const double e = s.w(2, 3 * m + 13);
  // Force 100, increment 40, displacement increment 0.5: w = (100 - 20) 0.5.
  s.tfle[0] = 100.0;
  s.tdfle[0] = 40.0;
  s.dupl[0] = 0.5;
  ASSERT_EQ(s.cyclic(2), 0);
  const double x = 40.0 / e, qc = 0.05 * (0.6 - 0.004 * x) + 0.95;
  EXPECT_DOUBLE_EQ(s.w(2, 3 * m + 14), 40.0);
  EXPECT_DOUBLE_EQ(s.w(2, 3 * m + 10), x);
  EXPECT_EQ(s.w(2, 3 * m + 12), 1.0);
  EXPECT_EQ(s.w(2, 3 * m + 9), 1.0);
  EXPECT_DOUBLE_EQ(s.w(2, 3 * m + 11), qc);
  EXPECT_DOUBLE_EQ(s.force(2, 1), qc * s.reference(2, 1));
  EXPECT_DOUBLE_EQ(s.lambac[0], 40.0);
  EXPECT_DOUBLE_EQ(s.elmdamg[0], 1.0 - qc);
  // Unloading work does not count; the step does.
  s.dupl[0] = -0.5;
  ASSERT_EQ(s.cyclic(2), 0);
  EXPECT_DOUBLE_EQ(s.w(2, 3 * m + 14), 40.0);
  EXPECT_EQ(s.w(2, 3 * m + 12), 2.0);
  // A pile without the option, or no pile record: nothing changes.
  const RV before = s.tmapa;
  EXPECT_EQ(s.cyclic(1), 0);
  EXPECT_EQ(s.cyclic(0), 0);
  EXPECT_EQ(s.tmapa, before);
}

TEST(SoilHistory, ZeroWorkReferenceKeepsTheCycleMeasureAtZero) {
  SoilHistoryModel s(kSymmetric);
  SoilHistoryModel::block(s.soilcyc, 1, 0.0, 0.6, 100.0, 0.2);
  s.mpile[9] = 1;
  SoilHist_Set("workref", 7, s.col(2), 0.0);
  const int m = s.m(2);
  s.tfle[0] = 100.0;
  s.dupl[0] = 1.0;
  for (int n = 1; n <= 60; ++n) ASSERT_EQ(s.cyclic(1), 0);
  // q_n = g(0) + (1 - g(0)) 0.95^n.
  const double qc = 0.6 + 0.4 * std::pow(0.95, 60);
  EXPECT_EQ(s.w(2, 3 * m + 10), 0.0);
  EXPECT_DOUBLE_EQ(s.w(2, 3 * m + 11), qc);
  EXPECT_DOUBLE_EQ(s.lambac[0], 6000.0);
}

TEST(SoilHistory, LateralDegradationOfATwoNodeSpring) {
  SoilHistoryModel s(kSymmetric, kSymmetric);
  s.two_nodes();
  SoilHistoryModel::block(s.soilcyc, 0, 0.0, 0.5, 1.0e6, 0.5);
  s.mpile[9] = 1;
  const int m = s.m(3);
  // Second node's forces: F2 = -30, F3 = 40 (the larger positive: direction
  // 1); relative displacements: du2 = 0.2 - 0 (w2 = -6, floored), du3 = 0.5.
  s.tfle[7] = -30.0;
  s.tfle[8] = 40.0;
  s.dupl[1] = 0.2;
  s.dupl[2] = 0.75;
  s.dupl[8] = 0.25;
  s.lambac = {0.0, 1.0, 2.0};
  ASSERT_EQ(s.cyclic(1), 0);
  EXPECT_EQ(s.w(3, 3 * m + 9), 1.0);
  EXPECT_DOUBLE_EQ(s.w(3, 3 * m + 14), 20.0);
  EXPECT_EQ(s.lambac, (RV{0.0, 1.0, 22.0}));
  EXPECT_DOUBLE_EQ(s.w(3, 3 * m + 11), 0.975);
  EXPECT_NEAR(s.elmdamg[1], 0.025, 1e-15);
  EXPECT_EQ(s.w(2, 3 * s.m(2) + 12), 0.0);  // the axial block is empty
}

TEST(SoilHistory, RateFactorTendsToOnePlusTheTableValue) {
  struct Case {
    double g;
    bool two_nodes;
  };
  const Case cases[] = {{0.0, false}, {1.0, false}, {0.4, true}};
  for (const Case& c : cases) {
    SoilHistoryModel s(kSymmetric);
    if (c.two_nodes) s.two_nodes();
    SoilHistoryModel::block(s.soilrate, 1, 0.0, c.g, 100.0, c.g);
    s.mpile[11] = 1;
    const int m = s.m(2);
    for (int n = 1; n <= 50; ++n) {
      // Constant rate 0.3 / 0.1 = 3.
      s.ul[0] = c.two_nodes ? 0.2 * n : 0.3 * n;
      s.ul[6] = c.two_nodes ? -0.1 * n : 99.0;  // not read for one node
      ASSERT_EQ(s.rate(1, 0.1), 0);
    }
    EXPECT_NEAR(s.w(2, 3 * m + 19), 3.0, 1e-12) << c.g;
    EXPECT_NEAR(s.w(2, 3 * m + 20), 1.0 + c.g, 1e-12) << c.g;
    EXPECT_NEAR(s.force(2, 1), (1.0 + c.g) * s.reference(2, 1), 1e-9) << c.g;
    EXPECT_NEAR(s.elmdamg[0], -c.g, 1e-12) << c.g;
  }
  // No time step: no rate.
  SoilHistoryModel s(kSymmetric);
  SoilHistoryModel::block(s.soilrate, 1, 0.0, 1.0, 100.0, 1.0);
  s.mpile[11] = 1;
  s.ul[0] = 5.0;
  ASSERT_EQ(s.rate(1, 1.0e-10), 0);
  EXPECT_EQ(s.w(2, 3 * s.m(2) + 19), 0.0);
  EXPECT_EQ(s.w(2, 3 * s.m(2) + 21), 5.0);
}

TEST(SoilHistory, UnknownModeFails) {
  TerminalCapture out;
  RV rec(40, 0.0);
  const double v[3] = {1.0, 1.0, 1.0};
  int ierr = 0;
  SoilHist_Cyc1(3, v, v, v, rec.data(), rec.data() + 35, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  ierr = 0;
  SoilHist_Rate1(0, v, 1.0, rec.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(out.take(),
            "*** ERROR IN SoilHist_Cyc1   ***\n"
            "*** ERROR IN SoilHist_Rate1   ***\n");
}

TEST(SoilHistory, SmallServices) {
  struct Sign {
    double a, b, want;
  };
  for (const Sign& c : {Sign{-3.0, 2.0, -1.0}, Sign{2.0, -2.0, 1.0}, Sign{1.0, -4.0, -1.0},
                        Sign{0.0, 0.0, -1.0}}) {
    EXPECT_EQ(SGNMAX(c.a, c.b), c.want) << c.a << " " << c.b;
  }
  IV mpile(3 * 20, 0);
  mpile[0] = 5;
  mpile[20] = 9;
  mpile[40] = 9;
  EXPECT_EQ(SoilHist_Find(9, mpile.data(), 3), 2);
  EXPECT_EQ(SoilHist_Find(5, mpile.data(), 3), 1);
  EXPECT_EQ(SoilHist_Find(4, mpile.data(), 3), 0);
  EXPECT_EQ(SoilHist_Find(9, mpile.data(), 1), 0);
}

TEST(SoilHistory, SetCountAndWorkReferenceByName) {
  struct Case {
    const char* name;
    int len;
    double count, workref;
  };
  const Case cases[] = {{"count", 5, 7.0, -1.0},     {"WorkRef", 7, -1.0, 7.0},
                        {"WORKREFX", 7, -1.0, 7.0},  {"WORK", 4, -1.0, -1.0},
                        {"COUNT   ", 8, 7.0, -1.0}};
  for (const Case& c : cases) {
    SoilHistoryModel s(kSymmetric);
    const int m = s.m(2);
    s.w(2, 3 * m + 12) = -1.0;
    s.w(2, 3 * m + 13) = -1.0;
    SoilHist_Set(c.name, c.len, s.col(2), 7.0);
    EXPECT_EQ(s.w(2, 3 * m + 12), c.count) << c.name;
    EXPECT_EQ(s.w(2, 3 * m + 13), c.workref) << c.name;
  }
}

TEST(SoilHistory, CurvesWithoutCapacity) {
  TerminalCapture out;
  SoilHistoryModel s(kSymmetric);
  EXPECT_EQ(SoilHist_ZeroCap(1, s.tmapa.data(), kSoilHistMx), 0);
  s.w(3, 4) = 1.0e-21;  // first force of the lateral record
  EXPECT_EQ(SoilHist_ZeroCap(1, s.tmapa.data(), kSoilHistMx), -1);
  // A curve whose points have no force loses its reference (word 2 here).
  for (int k = 0; k < 4; ++k) s.col(3)[8 + 2 * k] = 0.0;
  int ierr = 0;
  Spring_rm_ZeroCap(1, s.matyp.data(), s.tmapa.data(), kSoilHistMx, 3, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(s.tmapa[0], 2.0);
  EXPECT_EQ(s.tmapa[1], 0.0);
  EXPECT_EQ(out.take(), " Clearing reference for ima,jma,idof:     1     3     2\n");
  // A reference to a material that is no curve, or to none at all.
  for (double ref : {1.0, 4.0}) {
    s.tmapa[2] = ref;
    Spring_rm_ZeroCap(1, s.matyp.data(), s.tmapa.data(), kSoilHistMx, 3, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1) << ref;
    EXPECT_EQ(out.take(), "*** ERROR IN Spring_rm_ZeroCap ***\n") << ref;
  }
}

}  // namespace
}  // namespace zanto
