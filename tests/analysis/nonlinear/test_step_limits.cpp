// The step limits that belong to no single element: the load and
// displacement increments at low stiffness, the largest total control
// displacement and load level of the entry, and the impact energy.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/nonlinear/step_limits.h"
#include "base/process_records.h"
#include "base/views.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class StepLimits : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = process_records();
    unitcm().LPU = kUnitTerminalOut;
    StepIterationState& s = stpcom();
    s.ILDENT = 1, s.IESTEP = 3, s.ICSTEP = 3, s.CURLOD = 1.0, s.DRMLIM = sp(0.001);
    s.CDISP1 = 0.01;
    s.impact_energy = s.impact_term1 = s.impact_term2 = 0.0;
    swtcom().PCOLP2 = 1.0;
    swtcom().PCOLP3 = sp(0.01);
    swtcom().IMPCSW = 0;
    swtcom().DENTSW = 0;
    sizcom().NCNODS = 1;
  }
  void TearDown() override { process_records() = saved_; }

  // R after the limits; ievcod and the entry's step limit kept.
  double scstep(double r, double curstf = 1.0) {
    SCSTEP(mloadi.data(), mloadr.data(), mcnodi.data(), mcnodr.data(), u.data(), du.data(),
           rditot, f.data(), df.data(), rel.data(), geo.data(), dent.data(), z.data(), dz.data(),
           1.0, mimpct.data(), timpct.data(), tshpch.data(), timpfo.data(), 0, curstf, sp(0.1), r,
           ievcod);
    return r;
  }

  // One entry: increment 1, no limits; control node 1, dof 1, weight 1.
  std::array<std::int32_t, 2> mloadi{0, 0};
  std::array<double, 5> mloadr{1.0, 0.0, 0.0, 0.0, 0.0};
  std::array<std::int32_t, 2> mcnodi{1, 1};
  std::array<double, 1> mcnodr{1.0};
  std::array<double, 6> u{}, du{};
  double rditot = 0.0;
  std::array<double, 12> f{}, df{}, z{}, dz{};
  std::array<double, 20> rel{}, geo{};
  std::array<double, 25> dent{};
  std::array<std::int32_t, 3> mimpct{1, 1, 0};
  std::array<double, 7> timpct{};
  std::array<double, 5> tshpch{};
  std::array<double, 17> timpfo{};
  int ievcod = 0;

 private:
  ProcessRecords saved_;
};

TEST_F(StepLimits, LowStiffnessLimitsOnlyBelowTheLimit) {
  // A load increment of 4 at low stiffness is capped at FLDMAX = 1 (R 1/4);
  // in a step after collapse (current stiffness not positive) the
  // control-displacement increment of the full step, eight times DISMAX
  // relative to CDISP1, then limits R to 1/8.
  mloadr[0] = 4.0;
  du[0] = 0.02 * 0.01 * 4.0;
  EXPECT_DOUBLE_EQ(scstep(1.0, 0.2), 1.0);
  EXPECT_EQ(ievcod, 0);
  const double r = scstep(1.0, -0.05);
  EXPECT_EQ(ievcod, 5);
  EXPECT_NEAR(r, 0.125, 1e-6);
  // The force cap alone, and in reversed loading (same magnitude).
  du[0] = 0.0;
  ievcod = 0;
  EXPECT_DOUBLE_EQ(scstep(1.0, -0.1), 0.25);
  EXPECT_EQ(ievcod, 8);
  EXPECT_DOUBLE_EQ(scstep(-1.0, 0.0), -0.25);
}

TEST_F(StepLimits, DisplacementLimitHoldsTheStepsAfterCollapse) {
  // The displacement limit holds a step at low current stiffness after
  // collapse: the stiffness not positive, or the load going back (R < 0).
  // A step that still loads at a small positive stiffness (a plateau
  // before the peak) keeps the force cap's R of 1/4 however far the control
  // node moves (800 times CDISP1 here); held, R is DISMAX / 800.
  mloadr[0] = 4.0;
  du[0] = 800.0 * 0.01;
  struct Case {
    const char* what;
    double r, curstf, want;
    int code;
  };
  const double held = sp(0.01) / 800.0;
  for (const Case& c : {Case{"loading on a plateau", 1.0, 0.05, 0.25, 8},
                        Case{"past the peak", 1.0, -0.05, held, 5},
                        Case{"at zero stiffness", 1.0, 0.0, held, 5},
                        Case{"going back", -1.0, 0.05, -held, 5},
                        Case{"going back, stiff", -1.0, 0.5, -1.0, 0}}) {
    SCOPED_TRACE(c.what);
    ievcod = 0;
    EXPECT_NEAR(scstep(c.r, c.curstf), c.want, 1e-12);
    EXPECT_EQ(ievcod, c.code);
  }
}

TEST_F(StepLimits, ControlDisplacementAndLoadLevel) {
  // Umax already reached: a ten-thousandth of the increment, the step limit
  // of the entry is this step, and nothing else is looked at.
  mloadr[3] = 0.5;
  mloadr[1] = 1.2;
  rditot = 0.5;
  EXPECT_DOUBLE_EQ(scstep(-1.0), -0.0001);
  EXPECT_EQ(ievcod, 14);
  EXPECT_EQ(mloadi[1], 3);

  // Umax within the step: the remaining distance over the increment.
  rditot = 0.4;
  u[0] = 0.4;
  du[0] = 0.4;
  mloadr[1] = 0.0;
  mloadi[1] = 0, ievcod = 0;
  EXPECT_DOUBLE_EQ(scstep(1.0), std::fabs((0.5 - 0.4) / 0.4));
  EXPECT_EQ(ievcod, 14);
  EXPECT_EQ(mloadi[1], 3);

  // Largest load level: the step ends just beyond it.
  mloadr[3] = 0.0;
  u[0] = du[0] = 0.0;
  mloadr[0] = 2.0, mloadr[1] = 1.5;
  mloadi[1] = 0, ievcod = 0;
  EXPECT_DOUBLE_EQ(scstep(1.0), (1.5 - 1.0) * sp(1.00001) / 2.0);
  EXPECT_EQ(ievcod, 7);
  EXPECT_EQ(mloadi[1], 3);
  // An entry without load increment cannot reach its load level.
  mloadr[0] = 0.0;
  mloadi[1] = 0, ievcod = 0;
  EXPECT_DOUBLE_EQ(scstep(1.0), 1.0);
  EXPECT_EQ(ievcod, 0);
  EXPECT_EQ(mloadi[1], 0);
}

TEST_F(StepLimits, StepThatReachesTheLargestLoadLevelExactlyEndsTheEntry) {
  // A step that lands on the entry's largest load level ends the entry,
  // whichever way the load goes: from -0.75 an increment of -0.25 reaches
  // -1 exactly (it used to pass unnoticed, and the next step was one of no
  // increment at -1). The step is (lmax - level) * 1.00001 / increment.
  struct Case {
    double curlod, dlam, lmax;
  };
  for (const Case& c : {Case{0.75, 0.25, 1.0}, Case{-0.75, -0.25, -1.0}}) {
    SCOPED_TRACE("increment " + std::to_string(c.dlam));
    stpcom().CURLOD = c.curlod;
    mloadr = {c.dlam, c.lmax, 0.0, 0.0, 0.0};
    mloadi[1] = 0, ievcod = 0;
    EXPECT_DOUBLE_EQ(scstep(1.0), (c.lmax - c.curlod) * sp(1.00001) / c.dlam);
    EXPECT_EQ(ievcod, 7);
    EXPECT_EQ(mloadi[1], 3);
    // Short of the limit the step is whole.
    stpcom().CURLOD = c.curlod - c.dlam;
    mloadi[1] = 0, ievcod = 0;
    EXPECT_DOUBLE_EQ(scstep(1.0), 1.0);
    EXPECT_EQ(ievcod, 0);
  }
}

TEST_F(StepLimits, LargestLoadLevelFarBehindTheLoadLevelCutsNoStep) {
  // A reversing entry of a cyclic run given the largest level of the entry
  // before it (5 above the level 1.56 it starts from, its increment -0.25)
  // never reaches it: the step stays whole instead of being stretched to
  // the far side of the load level (13.8 increments at once). The same
  // holds for a rising entry far above its level. A level just passed is
  // taken back to (the step after an overshooting iteration).
  struct Case {
    double curlod, dlam, lmax;
  };
  for (const Case& c : {Case{1.56, -0.25, 5.0}, Case{6.0, 0.25, 5.0}, Case{-6.0, -0.25, -5.0}}) {
    SCOPED_TRACE("level " + std::to_string(c.curlod) + ", increment " + std::to_string(c.dlam));
    stpcom().CURLOD = c.curlod;
    mloadr = {c.dlam, c.lmax, 0.0, 0.0, 0.0};
    mloadi[1] = 0, ievcod = 0;
    EXPECT_DOUBLE_EQ(scstep(1.0), 1.0);
    EXPECT_EQ(ievcod, 0);
    EXPECT_EQ(mloadi[1], 0);
  }
  stpcom().CURLOD = 20.0134;
  mloadr = {0.5, 20.0, 0.0, 0.0, 0.0};
  mloadi[1] = 0, ievcod = 0;
  EXPECT_DOUBLE_EQ(scstep(1.0), (20.0 - 20.0134) * sp(1.00001) / 0.5);
  EXPECT_EQ(ievcod, 7);
  EXPECT_EQ(mloadi[1], 3);
}

TEST_F(StepLimits, UnloadingEntryStopsAtNoLoad) {
  // An entry with the largest load level 0: no limit while it loads, the
  // level of no load when its increment goes against the load level. From
  // level 1.0 an increment of -0.3 at R = 1 stays clear of zero; from
  // level 0.1 it ends just beyond zero, (0 - 0.1) * 1.00001 / -0.3 of the
  // increment (1.00001 in single precision), and the entry's step limit is
  // this step.
  struct Case {
    double curlod, dlam, r, expected;
    int code;
  };
  const double stop = (0.0 - 0.1) * sp(1.00001) / -0.3;
  const double stop_negative = (0.0 + 0.1) * sp(1.00001) / 0.3;
  for (const Case& c : {
           Case{1.0, -0.3, 1.0, 1.0, 0},       // unloading, zero not reached
           Case{0.1, -0.3, 1.0, stop, 7},      // unloading past zero: stops there
           Case{-0.1, 0.3, 1.0, stop_negative, 7},  // unloading a reversed load
           Case{0.0, -0.3, 1.0, 1.0, 0},       // pushing in the negative direction from no load
           Case{0.1, 0.3, 1.0, 1.0, 0},        // loading on: 0 is no limit
           Case{-1e-6, 0.3, 1.0, 1.0, 0},      // within the smallest step of zero: no load
       }) {
    stpcom().CURLOD = c.curlod;
    mloadr = {c.dlam, 0.0, 0.0, 0.0, 0.0};
    mloadi[1] = 0, ievcod = 0;
    const double r = scstep(c.r);
    SCOPED_TRACE("load level " + std::to_string(c.curlod) + ", increment " +
                 std::to_string(c.dlam));
    EXPECT_DOUBLE_EQ(r, c.expected);
    EXPECT_EQ(ievcod, c.code);
    EXPECT_EQ(mloadi[1], c.code == 7 ? 3 : 0);
    if (c.code == 7) {
      EXPECT_NEAR(c.curlod + c.dlam * r, 0.0, 2e-5 * std::fabs(c.curlod));
    }
  }
  // An unloading entry that a largest displacement ends (a cyclic entry)
  // keeps 0 as no load-level limit: it may go on into reversed loading
  // until its displacement is reached (here far away).
  stpcom().CURLOD = 0.1;
  mloadr = {-0.3, 0.0, 0.0, -5.0, 0.0};
  mloadi[1] = 0, ievcod = 0;
  EXPECT_DOUBLE_EQ(scstep(1.0), 1.0);
  EXPECT_EQ(ievcod, 0);
  // So does an entry of a dynamic run (a load history may pass through
  // zero).
  mloadr = {-0.3, 0.0, 0.0, 0.0, 0.0};
  swtcom().IDYNSW = 2;
  EXPECT_DOUBLE_EQ(scstep(1.0), 1.0);
  EXPECT_EQ(ievcod, 0);
}

TEST_F(StepLimits, ImpactEnergyStopsAtTheEnergyToAbsorb) {
  swtcom().IMPCSW = 1;
  struct Case {
    double e0, ea, eb, et, r;
  };
  // E(R) = E0 + Ea R + Eb R^2 with the quadratic or only the linear part.
  for (const Case& c : {Case{0.0, 1.0, 1.0, 2.0, 2.0}, Case{0.5, 2.0, 0.0, 1.0, 1.0}}) {
    SCOPED_TRACE(c.eb);
    stpcom().impact_energy = c.e0;
    stpcom().impact_term2 = c.ea;
    stpcom().impact_term1 = c.eb;
    timpct[3] = c.et;
    ievcod = 0;
    const double r = scstep(c.r);
    const double root = c.eb == 0.0 ? (c.et - c.e0) / c.ea
                                    : (-c.ea + std::sqrt(c.ea * c.ea - 4 * c.eb * (c.e0 - c.et))) /
                                          (2 * c.eb);
    EXPECT_EQ(ievcod, 11);
    EXPECT_NEAR(r, sp(1.01) * root, 1e-12);
  }
  // Without any energy growth the limit cannot act.
  stpcom().impact_energy = 5.0;
  stpcom().impact_term1 = stpcom().impact_term2 = 0.0;
  timpct[3] = 1.0;
  ievcod = 0;
  EXPECT_DOUBLE_EQ(scstep(0.5), 0.5);
  EXPECT_EQ(ievcod, 0);
}

TEST_F(StepLimits, IllegalImpactPositionIsReported) {
  swtcom().IMPCSW = 1;
  mimpct[1] = 3;
  timpct[3] = 1.0;
  mloadr[0] = 2.0, mloadr[1] = 1.5;
  const double r = scstep(1.0);
  EXPECT_DOUBLE_EQ(r, (1.5 - 1.0) * sp(1.00001) / 2.0);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR FROM THE   Z A N T O - A M ***"), std::string::npos) << out;
  EXPECT_NE(out.find(" Impact specified at illegal position : IPOS = "), std::string::npos);
  EXPECT_NE(out.find("SCSTEP"), std::string::npos);
}

}  // namespace
}  // namespace zanto
