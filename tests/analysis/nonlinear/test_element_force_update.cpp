// The element force update of a pass (STRNEW): which checks run in the
// first pass of a step and in the iterations, which elements reach their
// element routine, the capacity of the event list and the routines of
// subsystems not built yet.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/ship_impact_termination.h"
#include "analysis/nonlinear/spring_state_update.h"
#include "analysis/nonlinear/tubular_joint_interaction.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "support/element_model.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using std::int32_t;
using Events = std::vector<int32_t>;

// Two beams outside the classic route (model code 1), a plate and a spring;
// the plate and the spring are passive unless a test wakes them. The print
// file is a temporary file.
class ForceUpdate : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    build({{15, 1, {1, 2}}, {9, 0, {1, 2, 3, 4}}, {49, 0, {3, 4}}, {15, 1, {2, 3}}},
          {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, 1, {{"JIM", 0}, {"IPFPFRAC", 0}});
    for (int e = 1; e <= 4; ++e) ints("MELSO")[e - 1] = e;
    ints("MELPAS")[1] = ints("MELPAS")[2] = 1;
    step_iteration_state().NEV = 0;
    step_iteration_state().NEVMAX = 16;
    print_.emplace("force_update");
    ASSERT_TRUE(print_->opened());
  }
  void TearDown() override {
    print_.reset();
    ElementModel::TearDown();
  }
  std::string print_file() { return print_->text(); }
  Events events() {
    const int32_t* ev = ints("MEVENT");
    return {ev, ev + 3 * step_iteration_state().NEV};
  }
  int strnew(int iter) {
    int ierr = 0;
    STRNEW(iw(), rw(), iter, ierr);
    return ierr;
  }
  std::optional<TemporaryPrintFile> print_;
};

TEST_F(ForceUpdate, FirstPassLogsSleepersIterationsDoNotButCheckTemperatures) {
  ints("MELACT")[3] = 1;  // element 4 not activated yet
  ASSERT_EQ(strnew(0), 0);
  EXPECT_EQ(events(), (Events{104, 4, 9}));
  ASSERT_EQ(strnew(1), 0);
  EXPECT_EQ(events(), (Events{104, 4, 9}));
  EXPECT_EQ(print_file(), "");

  // Temperature fracture in an iteration pass: beam 1 above the critical
  // temperature.
  sizcom().ITFRSW = 1;
  reals("FRACPA")[5] = 500.0;
  reals("TEMPT")[0] = 600.0;
  ASSERT_EQ(strnew(1), 0);
  EXPECT_EQ(events(), (Events{104, 4, 9, 101, 3, 6}));
  EXPECT_EQ(ints("MFRACT")[0], -3);
}

TEST_F(ForceUpdate, OnlyIntactActiveElementsReachTheirRoutine) {
  // The plate's routine is not part of this build: reaching it fails.
  struct Case {
    const char* name;
    const char* array;
    int value;
    bool reached;
  };
  const Case cases[] = {{"passive", "MELPAS", 1, false},
                        {"fractured", "MFRACT", 2, false},
                        {"not activated", "MELACT", 1, false},
                        {"intact and active", "MELPAS", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ints("MELPAS")[1] = 0;
    ints("MFRACT")[1] = 0;
    ints("MELACT")[1] = 0;
    ints(c.array)[1] = c.value;
    step_iteration_state().NEV = 0;
    const int ierr = strnew(1);
    const std::string printed = print_file();
    EXPECT_EQ(ierr != 0, c.reached);
    EXPECT_EQ(printed.find("PLATE is not available in this build") != std::string::npos,
              c.reached);
  }
}

TEST_F(ForceUpdate, ClassicSpringsAreUpdatedInTheFirstPassOnly) {
  ints("MELPAS")[2] = 0;
  ASSERT_EQ(strnew(1), 0);
  EXPECT_EQ(print_file(), "");
  // The element routine's own status ends the update.
  EXPECT_EQ(strnew(0), -1);
  EXPECT_NE(print_file().find("SPRCH2 is not available in this build"), std::string::npos);
}

TEST_F(ForceUpdate, TheCoatingCheckRunsOnlyWhenAskedFor) {
  ASSERT_EQ(strnew(0), 0);
  EXPECT_EQ(print_file(), "");
  put("IPFPFRAC", 1);
  EXPECT_GT(strnew(0), 0);
  const std::string printed = print_file();
  EXPECT_NE(printed.find("is not available in this build"), std::string::npos);
  EXPECT_NE(printed.find("     *** STRNEW : ERROR RETURN FROM  FRACH2 *\n\n\n"), std::string::npos);
  // Not in an iteration pass.
  EXPECT_EQ(strnew(1), 0);
}

TEST_F(ForceUpdate, MoreThanFourEventsPerElementStopTheStep) {
  // Sixteen events of four elements are allowed, one more is not; the
  // limit is looked at in the first pass of a step.
  struct Case {
    int nev, iter, ierr;
  };
  const Case cases[] = {{16, 0, 0}, {17, 0, 1}, {17, 1, 0}};
  step_iteration_state().NEVMAX = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    step_iteration_state().NEV = c.nev;
    EXPECT_EQ(strnew(c.iter), c.ierr);
    EXPECT_EQ(print_file(),
              c.ierr == 0 ? ""
                          : "\n\n * ERROR   IN ROUTINE STRNEW - EXCESSIVE MEMBER FAILURES\n" +
                                std::string(31, ' ') + "NUMBER OF ELEMENT MESSAGES EXCEEDS LIMIT\n" +
                                std::string(31, ' ') +
                                "POSSIBLE INDICATION OF ITERATION DIVERGENCE\n");
  }
}

TEST_F(ForceUpdate, HingeStatesOfThePassBecomeThePreviousOnes) {
  for (int k = 0; k < 12; ++k) ints("MMFC")[k] = k % 3;
  ASSERT_EQ(strnew(1), 0);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(ints("MMFCO")[k], k % 3) << k;
}

TEST_F(ForceUpdate, JointInteractionNeedsJointsAndTheFirstPass) {
  put("JIM", 1);
  sizcom().NJOINT = 0;
  EXPECT_EQ(strnew(0), 0);
  sizcom().NJOINT = 1;
  EXPECT_EQ(strnew(1), 0);
  EXPECT_EQ(print_file(), "");
  EXPECT_EQ(strnew(0), 1);
  EXPECT_NE(print_file().find("Jim_Check is not available in this build"), std::string::npos);
}

// The routines of the ship-impact termination not built yet report and
// fail; the impact test reaches them only while an impact is active.
TEST_F(ForceUpdate, ImpactTestOnlyWhileAnImpactIsActive) {
  swtcom().IMPCSW = -2;
  EXPECT_EQ(strnew(1), 0);
  swtcom().IMPCSW = 1;
  reals("TIMPCT")[3] = 10.0;
  EXPECT_EQ(strnew(1), 1);
  const std::string printed = print_file();
  EXPECT_NE(printed.find("RSCOLL is not available in this build"), std::string::npos);
  EXPECT_NE(printed.find("     *** STRNEW : ERROR RETURN FROM  RSCOLL *\n\n\n"), std::string::npos);
  swtcom().IMPCSW = 0;
}

}  // namespace
}  // namespace zanto
