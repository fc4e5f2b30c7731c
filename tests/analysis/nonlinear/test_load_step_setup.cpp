// The set-up of a load step: the position in the load-control table, the
// load increment built from the load cases of the entry's combination and
// the state a combination keeps when the table returns to it; and the
// iteration-skip defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/load_step_setup.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// One line of the load-control table.
struct Entry {
  int comb;
  int steps;
  double d;             // load increment of a step
  double max_level = 0.0;
  double min_step = 0.0;
  double max_disp = 0.0;
};

// Two beams on three nodes and two load cases: case 1 loads node 2 in x by
// 1000, case 2 node 3 in y by 500. Combination 1 is case 1, combination 2
// case 2.
class LoadStepSetup : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 2,
          {{"MXDNPR", 30}});
    unitcm().LPU = kLpu;
    sizcom().NLCOMB = 2;
    combinations({{1, 0, 0}, {2, 0, 0}});
    column(2)[6 * 1 + 0] = 1000.0;
    column(3)[6 * 2 + 1] = 500.0;
    printed();
  }

  void table(const std::vector<Entry>& entries) {
    sizcom().NLOADS = static_cast<int>(entries.size());
    mloadi_.clear();
    mloadr_.clear();
    for (const Entry& e : entries) {
      mloadi_.insert(mloadi_.end(), {e.comb, e.steps});
      mloadr_.insert(mloadr_.end(), {e.d, e.max_level, e.min_step, e.max_disp, 0.0});
    }
  }
  void combinations(const std::vector<std::array<int, 3>>& cases) {
    mcomb_.assign(4 * 4, 0);
    for (std::size_t c = 0; c < cases.size(); ++c)
      for (int k = 0; k < 3; ++k) mcomb_[4 * c + k] = cases[c][k];
  }
  // Column c of the nodal load increments (column 1: the step's increment).
  double* column(int c) { return reals("CLOADI") + 6 * 3 * (c - 1); }

  int ldcomb() {
    int ierr = 0;
    LDCOMB(iw(), rw(), nullptr, reals("CLOADI"), reals("DLOADI"), reals("TEMPI"),
           reals("PRESSI"), ints("MIMPCT"), reals("TIMPCT"), reals("TDENT"), reals("TIMPFO"),
           mcomb_.data(), tlcomb_.data(), mloadi_.data(), mloadr_.data(), nullptr, nullptr,
           enrgy1_, itmpst_, ifrcst_, ierr, nullptr, nullptr, nullptr, nullptr);
    return ierr;
  }

  std::vector<std::int32_t> mloadi_, mcomb_;
  std::vector<double> mloadr_, tlcomb_ = std::vector<double>(5 * 4, 0.0);
  double enrgy1_ = 0.0;
  int itmpst_ = 0, ifrcst_ = 0;
};

TEST_F(LoadStepSetup, SmallestStepFactorOfAnEntry) {
  struct Case {
    double d, min_step, want;
  };
  const Case cases[] = {
      {0.1, 1e-5, sp(0.001) / 0.1},  // below 0.001: 0.001 of the increment
      {0.1, 0.01, 0.01 / 0.1},
      {0.0, 0.0, sp(0.001)},  // no increment: no division by it
  };
  for (const Case& c : cases) {
    step_iteration_state() = StepIterationState{};
    table({{1, 1, c.d, 0.0, c.min_step}});
    ASSERT_EQ(ldcomb(), 0);
    EXPECT_TRUE(std::isfinite(step_iteration_state().DRMLIM));
    EXPECT_DOUBLE_EQ(step_iteration_state().DRMLIM, c.want) << c.d << " " << c.min_step;
  }
}

TEST_F(LoadStepSetup, CombinationsOneTwoOneResumeWhereTheyWereLeft) {
  // Combination 1 for two steps, 2 for one, 1 again for one; the driver
  // adds the increment to the load level after each set-up.
  table({{1, 2, 0.1}, {0, 0, 0.0}, {2, 1, 0.2}, {1, 1, 0.1}});
  StepIterationState& s = step_iteration_state();
  struct Want {
    int ildent, ilcomb, icstep, iestep;
    double curlod;  // level at the set-up, before the increment
    double enrgy1;  // reference energy at the set-up
  };
  const Want want[] = {{1, 1, 1, 1, 0.0, 0.0},
                       {1, 1, 2, 2, 0.1, 11.0},
                       {3, 2, 1, 1, 0.0, 0.0},
                       {4, 1, 3, 1, 0.2, 11.0}};
  for (const Want& w : want) {
    ASSERT_EQ(ldcomb(), 0) << printed();
    EXPECT_EQ(s.LDCONT, 1);
    EXPECT_EQ(s.ILDENT, w.ildent);
    EXPECT_EQ(s.ILCOMB, w.ilcomb);
    EXPECT_EQ(s.ICSTEP, w.icstep);
    EXPECT_EQ(s.IESTEP, w.iestep);
    EXPECT_NEAR(s.CURLOD, w.curlod, 1e-12) << "entry " << w.ildent;
    EXPECT_EQ(enrgy1_, w.enrgy1) << "entry " << w.ildent;
    const double d = mloadr_[5 * (s.ILDENT - 1)];
    s.CURLOD += d;
    enrgy1_ = 10.0 * w.ilcomb + 1.0;  // the reference energy the step takes
  }
  EXPECT_NEAR(column(1)[6], 0.1 * 1000.0, 1e-12);
  EXPECT_EQ(column(1)[13], 0.0);

  // The table is exhausted: only LDCONT changes.
  const StepIterationState before = s;
  ASSERT_EQ(ldcomb(), 0);
  EXPECT_EQ(s.LDCONT, 0);
  EXPECT_EQ(s.ILDENT, before.ILDENT);
  EXPECT_EQ(s.ICSTEP, before.ICSTEP);
  EXPECT_EQ(s.IESTEP, before.IESTEP);
  EXPECT_EQ(s.ILCOMB, before.ILCOMB);
  EXPECT_EQ(s.CURLOD, before.CURLOD);
  EXPECT_EQ(s.DRMLIM, before.DRMLIM);
}

TEST_F(LoadStepSetup, IncrementOfANewCombinationAndItsMakeUp) {
  table({{2, 1, 0.2}});
  ASSERT_EQ(ldcomb(), 0);
  EXPECT_NEAR(column(1)[6 * 2 + 1], 0.2 * 500.0, 1e-12);
  EXPECT_EQ(column(1)[6], 0.0);
  const double* kmblc = reals("KMBLC");
  EXPECT_EQ(kmblc[0], 3.0);
  EXPECT_EQ(kmblc[1], 2.0);
  EXPECT_EQ(kmblc[2], 0.2);
  EXPECT_EQ(param("NewLoInc"), 1);
  EXPECT_EQ(param("ILCOMB"), 2);

  // Without combinations the entry names a single load case.
  step_iteration_state() = StepIterationState{};
  sizcom().NLCOMB = 0;
  table({{1, 1, 0.5}});
  ASSERT_EQ(ldcomb(), 0);
  EXPECT_NEAR(column(1)[6], 500.0, 1e-12);
  EXPECT_EQ(reals("KMBLC")[0], 1.0);
  EXPECT_EQ(reals("KMBLC")[1], 1.0);
  EXPECT_EQ(reals("KMBLC")[2], 0.5);
}

TEST_F(LoadStepSetup, SameCombinationNextScalesTheIncrement) {
  table({{1, 1, 0.1}, {1, 1, 0.3}});
  ASSERT_EQ(ldcomb(), 0);
  column(1)[0] = 7.0;  // a value only the scaling can reach
  ASSERT_EQ(ldcomb(), 0);
  const StepIterationState& s = step_iteration_state();
  EXPECT_EQ(s.ILDENT, 2);
  EXPECT_EQ(s.ICSTEP, 2);
  EXPECT_EQ(s.IESTEP, 1);
  EXPECT_NEAR(column(1)[6], 300.0, 1e-9);
  EXPECT_NEAR(column(1)[0], 21.0, 1e-9);
  EXPECT_EQ(param("NewLoInc"), 0);
}

TEST_F(LoadStepSetup, NonexistentLoadCaseFails) {
  combinations({{9, 0, 0}});
  table({{1, 1, 0.1}});
  EXPECT_EQ(ldcomb(), -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN LDCOMB  ***\n   Nonexistent Load Case                 :        9\n");
}

TEST_F(LoadStepSetup, TwoImpactCasesInOneCombinationAreRefused) {
  combinations({{1, 2, 0}});
  std::int32_t* mimpct = ints("MIMPCT");
  mimpct[3] = 1;  // case 1 strikes element 1
  mimpct[6] = 2;  // case 2 strikes element 2
  table({{1, 1, 0.1}});
  EXPECT_EQ(ldcomb(), -115);
  const std::string out = printed();
  EXPECT_NE(out.find(" Attempt to combine impact load cases : ILCOMB = "), std::string::npos)
      << out;
}

// An impact load case sets the impact switch and the dent record of the
// struck element: its geometry's first value times 0.0001, the impact's
// third value and the flag 1.0, counted from the place the case names.
TEST_F(LoadStepSetup, ImpactCaseSetsUpTheDentOfTheStruckElement) {
  std::int32_t* mimpct = ints("MIMPCT");
  mimpct[3] = 2;  // case 1 strikes element 2
  mimpct[4] = 5;  // at dent place 5
  double* timpct = reals("TIMPCT");
  timpct[7] = 100.0;
  timpct[9] = 0.3;
  reals("TCRGEO")[0] = 0.8;
  for (int type : {1, 2}) {
    step_iteration_state() = StepIterationState{};
    swtcom().IMPCSW = 0;
    ints("MGETYP")[0] = type;
    table({{1, 1, 0.1}});
    ASSERT_EQ(ldcomb(), 0) << printed();
    EXPECT_EQ(swtcom().IMPCSW, 1);
    EXPECT_EQ(param("IMPCSW"), 1);
    EXPECT_EQ(swtcom().DENTSW, type == 1 ? 1 : 0) << "geometry type " << type;
    EXPECT_NEAR(reals("TIMPCT")[0], 10.0, 1e-12);
    const double* dent = reals("TDENT") + 30 + 4;
    EXPECT_DOUBLE_EQ(dent[0], 0.8 * 0.0001);
    EXPECT_DOUBLE_EQ(dent[9], 0.3);
    EXPECT_DOUBLE_EQ(dent[22], 1.0);
  }
}

class Itskdf : public ElementModel {};

TEST_F(Itskdf, SkipsStalledIterationsForModelsThatNeedIt) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> params;
    int want;
  };
  const Case cases[] = {
      {"plain beams", {}, 0},
      {"four-node shells", {{"NSHL4", 2}}, 9},
      {"three-node shells", {{"NSHL3", 1}}, 9},
      {"springs in spring mode with piles", {{"ISPRMOD", 1}, {"NPILE", 1}}, 9},
      {"spring mode without piles", {{"ISPRMOD", 1}}, 0},
      {"line springs", {{"NLINSP", 1}}, 9},
      {"type 498", {{"NELTY498", 1}}, 9},
      {"pancake checks", {{"iPanCake", 1}}, 9},
      {"a value set stays", {{"NSHL4", 2}, {"ITERSKIP", 4}}, 4},
  };
  for (const Case& c : cases) {
    for (const char* n : {"NSHL3", "NSHL4", "ISPRMOD", "NPILE", "NLINSP", "NELTY498", "iPanCake",
                          "ITERSKIP", "MxSkpDly"})
      put(n, 0);
    for (const auto& [name, value] : c.params) put(name, value);
    int ierr = 0;
    ITSKDF(mstru(), kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(param("ITERSKIP"), c.want) << c.what;
  }
}

}  // namespace
}  // namespace zanto
