// Model-wide updates after the element loop of an iteration: the impact and
// ship energies of a ship impact and the pressure extension of pipe beams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/impact_pressure_updates.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "model/temperature_reduction.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class ImpactPressureUpdates : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = process_records();
    unitcm().LPU = kUnitTerminalOut;
    stpcom().dRMin = 1.0;
  }
  void TearDown() override { process_records() = saved_; }
  ProcessRecords saved_;
};

// A struck member that is no pipe (its dent stays) hit by a ship whose
// curve has A0 = 10, A1 = 30, Smax = 2 and m = 1, so S(A) = (A - 10) / 10.
TEST_F(ImpactPressureUpdates, ShipEnergyAlongTheShipCurve) {
  struct Case {
    const char* name;
    int curve;
    double ap, da, sp_;  // force before, its increment, ship deformation before
    double s, deg, eg;
  };
  const Case cases[] = {
      {"below the curve", 1, 2.0, 3.0, 0.0, 0.0, 0.0, 7.0},
      {"from below A0 to beyond A1", 1, 5.0, 40.0, 0.0, 2.0, 55.0, 62.0},
      {"from below A0 onto the curve", 1, 5.0, 15.0, 0.0, 1.0, 15.0, 22.0},
      {"on the curve", 1, 15.0, 5.0, 0.5, 1.0, 8.75, 15.75},
      {"up to the end of the curve", 1, 20.0, 20.0, 1.0, 2.0, 25.0, 32.0},
      {"beyond the curve", 1, 35.0, 5.0, 2.0, 2.0, 0.0, 7.0},
      {"no ship curve", 0, 15.0, 5.0, 0.5, 0.0, 0.0, 0.0},
  };
  const double tshpch[5] = {10.0, 0.0, 30.0, 2.0, 1.0};
  const double tfle[12] = {}, surf[12] = {}, relpa[10] = {}, geo[10] = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t mimpct[3] = {1, 2, c.curve};
    const double timpct[7] = {c.da / 0.5, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0};
    stpcom().dRMin = 0.5;
    double timpfo[7] = {c.ap, 0.3, c.sp_, 1.0, 7.0, 9.0, 9.0};
    int ierr = 0;
    IMNRGY(tfle, relpa, geo, nullptr, surf, 1.0, 0.0, 2, mimpct, timpct, tshpch, timpfo, ierr);
    EXPECT_EQ(ierr, 0);
    const double expected[7] = {c.ap + c.da, 0.3, c.s, 1.0, c.eg, 0.0, c.deg};
    for (int w = 0; w < 7; ++w) EXPECT_DOUBLE_EQ(timpfo[w], expected[w]) << w + 1;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ImpactPressureUpdates, ImpactAtAnIllegalPositionChangesNothing) {
  const double tshpch[5] = {10.0, 0.0, 30.0, 2.0, 1.0};
  const double tfle[12] = {}, surf[12] = {}, relpa[10] = {}, geo[10] = {};
  const std::int32_t mimpct[3] = {1, 3, 1};
  const double timpct[7] = {10.0};
  double timpfo[7] = {1, 2, 3, 4, 5, 6, 7};
  int ierr = 0;
  IMNRGY(tfle, relpa, geo, nullptr, surf, 1.0, 0.0, 1, mimpct, timpct, tshpch, timpfo, ierr);
  EXPECT_EQ(ierr, -115);
  for (int w = 0; w < 7; ++w) EXPECT_EQ(timpfo[w], w + 1.0);
  const std::string out = printed();
  EXPECT_NE(out.find("Error in SHIP IMPACT calculation"), std::string::npos) << out;
  EXPECT_NE(out.find(" Impact specified at illegal position : IPOS =    3"), std::string::npos)
      << out;
}

// Three elements: a pipe beam, a beam of another section and a spring; the
// pipe's record holds its extension from word 12 (word 17 = 11).
TEST_F(ImpactPressureUpdates, PressureExtensionOfPipeBeams) {
  constexpr int kRe = 20, kTp = 3, kTh = 5, kDp = 4;
  sizcom().MXTPEL = kTp;
  stpcom().LDCONT = 1;
  const std::int32_t meltyp[3] = {15, 15, 48}, melgeo[3] = {1, 2, 1}, mgetyp[2] = {1, 2};
  const std::int32_t melmat[3] = {1, 1, 1};
  const std::vector<std::int32_t> matdep(kTh, 0);
  const std::vector<double> tmpdep(kDp, 0.0);
  const double pressi[3] = {0.5, 0.6, 0.7}, presst[3] = {5.0, 6.0, 7.0};
  const double tempt[9] = {450.0, 10.0, 20.0, 450.0, 10.0, 20.0, 450.0, 10.0, 20.0};
  auto fresh = [&] {
    std::vector<double> relpa(3 * kRe, -1.0);
    for (int e = 0; e < 3; ++e) {
      relpa[e * kRe + 5] = 355.0;
      relpa[e * kRe + 16] = 11.0;
      relpa[e * kRe + 15] = 2.0;  // diameter, word k + 5
    }
    return relpa;
  };
  std::vector<double> relpa = fresh();
  int ierr = 0;
  PRSEXT(0, pressi, presst, 3, relpa.data(), kRe, meltyp, melgeo, mgetyp, melmat, kTh, kDp,
         matdep.data(), tmpdep.data(), tempt, kUnitTerminalOut, ierr);
  EXPECT_EQ(relpa, fresh());

  PRSEXT(1, pressi, presst, 3, relpa.data(), kRe, meltyp, melgeo, mgetyp, melmat, kTh, kDp,
         matdep.data(), tmpdep.data(), tempt, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const double th = 450.0 + std::sqrt(10.0 * 10.0 + 20.0 * 20.0);
  int st = 0;
  const double ratio =
      TMPRED("YIELD", th, 1, kTh, kDp, matdep.data(), tmpdep.data(), kUnitTerminalOut, st) /
      TMPRED("YIELD", 450.0, 1, kTh, kDp, matdep.data(), tmpdep.data(), kUnitTerminalOut, st);
  ASSERT_LT(ratio, 1.0);
  EXPECT_EQ(relpa[13], 0.5);
  EXPECT_EQ(relpa[14], 5.0);
  EXPECT_DOUBLE_EQ(relpa[17], 355.0 * ratio);
  for (int w = kRe; w < 3 * kRe; ++w) EXPECT_EQ(relpa[w], fresh()[w]) << w;
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
