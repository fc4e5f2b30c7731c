// Damage control kinds on one element: damage growth by load level, the
// spring fracture switch with its decay, the dent curve, the length switch
// and the capacity factor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/accidental/damage_control_kinds.h"
#include "loads/accidental/step_end_accidental.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using std::int32_t;

// One element with definition 1 (10 values) and two damage values.
struct OneDefinition {
  std::vector<int32_t> mdamdef = {1}, meldamg = {0};
  std::vector<double> damdef = std::vector<double>(10, 0.0), elmdamg = {0.0, 0.0};
  DamageTables tables() {
    return {mdamdef.data(), meldamg.data(), 10, damdef.data(), elmdamg.data(), 2};
  }
};

using DamageKinds = TerminalTest;

// Kind 1, rate 0.1 towards targets 0.5: a = 1 - 0.9^n until the target.
TEST_F(DamageKinds, LoadLevelGrowthStopsAtItsTargetAndFinishes) {
  OneDefinition o;
  o.damdef = {1, 2, 0.3, 0.5, 0.5, 0.1, 0, 0, 0, 0};
  const double expect[] = {0.1, 0.19, 0.271, 0.3439, 0.40951, 0.468559, 0.5};
  for (double a : expect) {
    int iact = 0, ierr = 0;
    DamCtr_Level(1, 2, 0.3, o.tables(), iact, 6, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(iact, 1);
    EXPECT_NEAR(o.elmdamg[0], a, 1e-12);
    EXPECT_NEAR(o.elmdamg[1], a, 1e-12);
    EXPECT_EQ(o.meldamg[0], 1);
  }
  int iact = 0, ierr = 0;
  DamCtr_Level(1, 2, 0.3, o.tables(), iact, 6, ierr);
  EXPECT_EQ(iact, 0);
  EXPECT_EQ(o.mdamdef[0], -1);
}

TEST_F(DamageKinds, LoadLevelConditionsAndCap) {
  struct Case {
    const char* name;
    int sequence;
    double level;
    bool acts;
  };
  const Case cases[] = {{"other sequence", 3, 0.3, false},
                        {"below the start level", 2, 0.29, false},
                        {"at the start level", 2, 0.3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OneDefinition o;
    o.damdef = {1, 2, 0.3, 0.5, 0.5, 0.1, 0, 0, 0, 0};
    int iact = 0, ierr = 0;
    DamCtr_Level(1, c.sequence, c.level, o.tables(), iact, 6, ierr);
    EXPECT_EQ(o.elmdamg[0] > 0.0, c.acts);
  }
  // A target above 0.95 is reached as 0.95: the definition never finishes.
  OneDefinition o;
  o.damdef = {1, 2, 0.0, 0.96, 0.0, 0.5, 0, 0, 0, 0};
  for (int step = 0; step < 40; ++step) {
    int iact = 0, ierr = 0;
    DamCtr_Level(1, 2, 1.0, o.tables(), iact, 6, ierr);
  }
  EXPECT_EQ(o.elmdamg[0], 0.95);
  EXPECT_EQ(o.mdamdef[0], 1);
  // Another kind is refused.
  o.damdef[0] = 2;
  int iact = 0, ierr = 0;
  DamCtr_Level(1, 2, 1.0, o.tables(), iact, 6, ierr);
  EXPECT_EQ(ierr, -1);
}

// Kind 3 on a spring whose dof 1 follows curve material 2: force 10 at 1,
// then 0 from 2 on. Rate 0.5: 0.5 at the fracture, then halved; 0.5^10 is
// the first value below 0.001, at the ninth decay, and becomes 0.
TEST_F(DamageKinds, SpringFractureAtItsCurveThenDecay) {
  OneDefinition o;
  o.damdef = {3, 1, 0.5, 0, 0, 0, 0, 0, 0, 0};
  const int mx = 20;
  std::vector<double> tmapa(2 * mx, 0.0);
  tmapa[0] = 2;  // material 1, dof 1: curve material 2
  const double curve[] = {3, 10, 1, 0, 2, 0, 3};
  for (int k = 0; k < 7; ++k) tmapa[mx + 7 + k] = curve[k];
  const std::vector<int32_t> melmat = {1}, matyp = {3, 2}, meltyp = {491};
  std::vector<double> ul(12, 0.0);
  const auto run = [&](int& iact) {
    int ierr = 0;
    DamCtr_01(1, o.tables(), ul.data(), iact, melmat.data(), tmapa.data(), mx, matyp.data(),
              meltyp.data(), 6, ierr);
    return ierr;
  };
  int iact = 0;
  ul[6] = 1.5;  // end 2, dof 1: before the force has dropped
  ASSERT_EQ(run(iact), 0);
  EXPECT_EQ(o.meldamg[0], 0);
  ul[6] = 2.0;
  ASSERT_EQ(run(iact), 0);
  EXPECT_EQ(o.meldamg[0], 1);
  EXPECT_EQ(o.elmdamg[0], 0.5);
  EXPECT_EQ(printed().rfind(" Elem fract for disp = ", 0), 0u);
  for (int decay = 1; decay <= 8; ++decay) {
    ASSERT_EQ(run(iact), 0);
    EXPECT_EQ(o.elmdamg[0], std::pow(0.5, decay + 1));
  }
  EXPECT_EQ(printed(), "");
  ASSERT_EQ(run(iact), 0);
  EXPECT_EQ(o.elmdamg[0], 0.0);
  EXPECT_EQ(o.mdamdef[0], -1);
  EXPECT_EQ(printed().rfind(" Damage Completed. fac=", 0), 0u);
  // A dof whose material word names no curve material fails.
  OneDefinition bad;
  bad.damdef = {3, 2, 0.5, 0, 0, 0, 0, 0, 0, 0};
  int ierr = 0;
  DamCtr_01(1, bad.tables(), ul.data(), iact, melmat.data(), tmapa.data(), mx, matyp.data(),
            meltyp.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
}

// Kind 6: x = dent / (0.5 * dimension 2) + N / (fy A), switched from 0 at
// 0.6 to 0.99 at 0.9; the second-order switch is symmetric, so x = 0.75
// gives half of 0.99.
TEST_F(DamageKinds, DentCurve) {
  struct Case {
    double dent, axial, value;
  };
  const Case cases[] = {{0.1, 0.0, 0.0}, {0.2, 0.0, 0.99}, {0.1, 25.0, 0.495}, {0.5, 0.0, 0.99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dent + c.axial);
    OneDefinition o;
    o.damdef[0] = 6;
    std::vector<double> tdent(25, 0.0);
    tdent[20] = c.dent;
    const std::vector<double> tcrgeo = {0, 0.4, 0, 0}, tgepa = {1.0, 0, 0, 0};
    const std::vector<double> tmapa = {0, 0, 100.0, 0};
    const std::vector<int32_t> melgeo = {1}, melmat = {1}, mpevec = {1};
    std::vector<double> tfle(12, 0.0);
    tfle[0] = c.axial;
    int ierr = 0;
    DamCtr_Curve(1, tdent.data(), 25, o.tables(), tgepa.data(), melgeo.data(), 4, tmapa.data(),
                 melmat.data(), 4, mpevec.data(), tfle.data(), tcrgeo.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(o.elmdamg[0], c.value, 1e-12);
    EXPECT_NEAR(o.elmdamg[1], c.value, 1e-12);
  }
}

// Kind 5 on an element of length 1 (nodes at x 0 and 1).
TEST_F(DamageKinds, LengthSwitch) {
  struct Case {
    const char* name;
    int active;
    double l0, l1;
    int active_after;
    double b;
    bool cleared;
  };
  const Case cases[] = {
      {"active and long enough: left alone", 1, 0.5, 2.0, 1, -1.0, false},
      {"active and short: deactivated", 1, 2.0, 3.0, 0, 0.0, true},
      {"inactive: b follows the switch", 0, 0.5, 1.5, 0, 0.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OneDefinition o;
    o.damdef = {5, c.l0, c.l1, 0, 0, 0, 0, 0, 0, 0};
    o.elmdamg = {-1.0, -1.0};
    std::vector<int32_t> melact = {c.active};
    std::vector<double> hist(20, 7.0);
    hist[1] = 3.0;  // p: word 13 is cleared on deactivation
    const std::vector<int32_t> mnpc = {1, 2}, mpmnpc = {1, 3};
    const std::vector<double> tcoord = {0, 0, 0, 1, 0, 0};
    int ierr = 0;
    DamCtr_05(1, melact.data(), hist.data(), o.tables(), mnpc.data(), mpmnpc.data(),
              tcoord.data(), 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(melact[0], c.active_after);
    EXPECT_NEAR(o.elmdamg[1], c.b, 1e-12);
    EXPECT_EQ(hist[12], c.cleared ? 0.0 : 7.0);
  }
}

TEST_F(DamageKinds, CapacityFactor) {
  struct Case {
    double d;
    double factor;
  };
  const Case cases[] = {{1.0, 1e-9}, {0.3, 0.7}, {1e-11, 1.0}, {0.0, 1.0}};
  for (const auto& c : cases) {
    const std::vector<double> elmdamg = {0.0, c.d};
    int ierr = 0;
    EXPECT_NEAR(DamCtr_Factor(1, 2, 2, elmdamg.data(), ierr), c.factor, 1e-15) << c.d;
    EXPECT_GT(DamCtr_Factor(1, 2, 2, elmdamg.data(), ierr), 0.0);
    EXPECT_EQ(ierr, 0);
  }
  const std::vector<double> elmdamg = {0.5, 0.5};
  int ierr = 0;
  DamCtr_Factor(1, 3, 2, elmdamg.data(), ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
