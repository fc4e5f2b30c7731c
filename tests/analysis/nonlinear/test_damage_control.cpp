// Damage control before each step: the dispatch by definition kind, the
// marking of completed fracture switches and the arc-length correction held
// off while a load-level definition works.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "analysis/nonlinear/damage_control.h"
#include "support/element_model.h"

namespace zanto {
namespace {

class DamageControl : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    // Room for two definitions; the step decides with "nDamDef" whether
    // there are any.
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1,
          {{"MxDamDef", 10}, {"MxDamgPr", 2}, {"nDamDef", 2}});
    put("nDamDef", 0);
  }
  void TearDown() override {
    reset_damage_kind_routines();
    ElementModel::TearDown();
  }
  int run(int& iarcbc) {
    int ierr = 0;
    DamCtr_00(iw(), rw(), 1, 0.5, 0.0, iarcbc, kLpu, ierr);
    return ierr;
  }
};

TEST_F(DamageControl, WithoutDefinitionsNothingHappens) {
  // A definition table that would fail if it were read.
  ints("MDAMDEF")[0] = 1;
  reals("DAMDEF")[0] = 2.0;
  int iarcbc = 1;
  EXPECT_EQ(run(iarcbc), 0);
  EXPECT_EQ(iarcbc, 1);
  EXPECT_EQ(printed(), "");
}

TEST_F(DamageControl, CompletedDisplacementSwitchMarksTheElementFractured) {
  put("nDamDef", 1);
  ints("MDAMDEF")[1] = -1;  // element 2, definition 1 completed
  reals("DAMDEF")[0] = 3.0;
  int iarcbc = 1;
  EXPECT_EQ(run(iarcbc), 0);
  EXPECT_EQ(ints("MFRACT")[1], -1);
  EXPECT_EQ(ints("MFRACT")[0], 0);
  EXPECT_EQ(param("iSpriDmg"), 1);
}

// A failing kind routine stops the step with DamCtr_00's error: a
// displacement switch on a spring whose material names no curve material.
TEST_F(DamageControl, FailingKindIsReported) {
  put("nDamDef", 1);
  ints("MDAMDEF")[0] = 1;
  ints("MELTYP")[0] = 491;
  ints("MATYP")[0] = 3;
  reals("DAMDEF")[0] = 3.0;
  reals("DAMDEF")[1] = 2.0;  // dof 2: material word 2 is 0, no curve
  int iarcbc = 1;
  EXPECT_EQ(run(iarcbc), -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN DamCtr_00 ***"), std::string::npos) << out;
}

// A load-level definition active in three steps holds the arc-length
// correction off for those steps and gives it back in the step after.
TEST_F(DamageControl, ActiveLoadLevelDefinitionHoldsTheArcLengthCorrection) {
  put("nDamDef", 1);
  ints("MDAMDEF")[0] = 1;
  reals("DAMDEF")[0] = 1.0;
  static int active_steps;
  active_steps = 3;
  damage_kind_routines().DamCtr_Level = [](int, int, double, const DamageTables& d, int& iact,
                                           int, int&) {
    iact = active_steps-- > 0 ? 1 : 0;
    if (iact == 0) d.mdamdef[0] = -1;
  };
  int iarcbc = 1;
  for (int step = 1; step <= 3; ++step) {
    ASSERT_EQ(run(iarcbc), 0);
    EXPECT_EQ(iarcbc, 0) << step;
    iarcbc = 0;
  }
  ASSERT_EQ(run(iarcbc), 0);
  EXPECT_EQ(iarcbc, 1);
  EXPECT_EQ(param("iDamCtrl"), 0);
}

}  // namespace
}  // namespace zanto
