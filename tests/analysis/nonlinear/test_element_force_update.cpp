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
  // One tubular joint and room for two load-control entries.
  void adjust_sizes(ModelSizes& s) override {
    s.NJOINT = 1;
    maxcom().MXLDS = 2;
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
  // The fixture gives the plate no history record: reaching its routine
  // fails with the plate's own error lines.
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
    EXPECT_EQ(printed.find("*** ERROR IN PLATE  ***") != std::string::npos,
              c.reached);
  }
}

TEST_F(ForceUpdate, ClassicSpringsAreUpdatedInTheFirstPassOnly) {
  // The spring has no curves: no event, and force ratios 0 in its result
  // words, written in the first pass only.
  ints("MELPAS")[2] = 0;
  double* ratios = reals("RELPA") + 2 * kMxElRe + 7;
  ratios[0] = ratios[1] = ratios[2] = 9.0;
  ASSERT_EQ(strnew(1), 0);
  EXPECT_EQ(ratios[0], 9.0);
  ASSERT_EQ(strnew(0), 0);
  EXPECT_EQ(events(), Events{});
  for (int k = 0; k < 3; ++k) EXPECT_EQ(ratios[k], 0.0) << k;
  EXPECT_EQ(print_file(), "");
  // A curve the state routine refuses (its point in the second quadrant)
  // ends the update with status 1: the material names itself as the curve
  // of the axial direction.
  double* m = reals("TMAPA");
  m[0] = 1.0, m[7] = 1.0, m[8] = 50.0, m[9] = -3.0;
  EXPECT_EQ(strnew(0), 1);
  const std::string out = print_file();
  EXPECT_NE(out.find("     *** SPRCH2 : ERROR RETURN FROM SPSTAT *** \n\n\n"
                     " ** ERROR RETURN FROM SPRCH2  **\n"),
            std::string::npos)
      << out;
}

TEST_F(ForceUpdate, TheCoatingCheckRunsOnlyWhenAskedFor) {
  ASSERT_EQ(strnew(0), 0);
  EXPECT_EQ(print_file(), "");
  // Beam 1 with a coating limit of 5 degrees and a plastic rotation of 0.1
  // radian (5.73 degrees) at its first end: only once the check is asked for
  // does it fracture there.
  reals("PFPANG")[0] = 5.0;
  reals("UPL")[4] = 0.1;
  ASSERT_EQ(strnew(0), 0);
  EXPECT_EQ(ints("MFRACT")[0], 0);
  put("IPFPFRAC", 1);
  // Not in an iteration pass.
  EXPECT_EQ(strnew(1), 0);
  EXPECT_EQ(ints("MFRACT")[0], 0);
  ASSERT_EQ(strnew(0), 0);
  EXPECT_EQ(print_file(), "");
  EXPECT_EQ(ints("MFRACT")[0], -1);
  EXPECT_EQ(events(), (Events{101, 1, 6}));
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
  // The joint at node 1 should carry one joint spring but carries none.
  ints("MJNTDA")[0] = 1;
  ints("MPDIV")[0] = 1;
  ints("MPDIV")[1] = 2;
  EXPECT_EQ(strnew(0), 1);
  EXPECT_EQ(print_file(), "\n\n     *** ERROR  IN Jim_Check  *** \n\n\n");
}

// The impact test runs only while an impact is active: once the absorbed
// energy reaches the specified one the unloading entry is inserted after
// the current entry; a full load-control table fails the update.
TEST_F(ForceUpdate, ImpactTestOnlyWhileAnImpactIsActive) {
  StepIterationState& st = step_iteration_state();
  swtcom().IMPCSW = -2;
  st.impact_energy = 20.0;
  reals("TIMPCT")[3] = 10.0;
  EXPECT_EQ(strnew(1), 0);
  EXPECT_EQ(sizcom().NLOADS, 0);

  swtcom().IMPCSW = 1;
  sizcom().NLOADS = 1;
  st.ILDENT = 1;
  st.IESTEP = 3;
  st.CURLOD = 2.0;
  put_real("UnLoFact", 0.5);
  reals("MLOADR")[0] = 0.25;
  ints("MLOADI")[1] = 99;
  EXPECT_EQ(strnew(1), 0);
  EXPECT_EQ(swtcom().IMPCSW, -2);
  EXPECT_EQ(sizcom().NLOADS, 2);
  EXPECT_EQ(ints("MLOADI")[1], 3);
  EXPECT_EQ(ints("MLOADI")[3], 99);
  EXPECT_EQ(reals("MLOADR")[5], -1.0);
  EXPECT_EQ(reals("MLOADR")[6], double(1.0e-4f));
  EXPECT_EQ(real_param("RelImpEn"), 2.0);
  EXPECT_EQ(real_param("TlcMXimp"), 2.0);

  // No room for another entry.
  swtcom().IMPCSW = 1;
  EXPECT_EQ(strnew(1), 1);
  EXPECT_EQ(sizcom().NLOADS, 2);
  EXPECT_EQ(swtcom().IMPCSW, 1);
  EXPECT_EQ(print_file(),
            "\n  *** ERROR IN IMPCON ***\n      NLOADS IS GREATER THAN MXLDS  \n");
  swtcom().IMPCSW = 0;
}

}  // namespace
}  // namespace zanto
