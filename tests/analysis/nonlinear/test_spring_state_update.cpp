// State update of the classic curve springs in the first pass of a step
// (state on the curve with its yield event, the increment kept in the
// history) and the spring step limit of the step scaling.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nonlinear/spring_state_update.h"
#include "analysis/nonlinear/step_limit_criteria.h"
#include "base/step_state.h"
#include "base/views.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Spring element 1 (external number 101) with material 1 and the
// symmetric bilinear curve of material 2 (stiffness 100 up to (1, 100),
// then 25) on the degrees of freedom asked for; every curve state starts
// elastic.
struct BilinearSpring {
  static constexpr int kWords = 20;
  double tmapa[2 * kWords] = {};
  std::int32_t melmat[1] = {1};
  std::int32_t mpelhi[2] = {1, 25};
  std::int32_t melex[1] = {101};
  double hist[24] = {};
  double ul[12] = {}, dul[12] = {};
  explicit BilinearSpring(const std::vector<int>& dofs) {
    const double points[] = {-150.0, -3.0, -100.0, -1.0, 100.0, 1.0, 150.0, 3.0};
    double* curve = tmapa + kWords;
    curve[7] = 4.0;
    for (int i = 0; i < 8; ++i) curve[8 + i] = points[i];
    for (int d : dofs) {
      tmapa[d - 1] = 2.0;
      hist[4 * (d - 1)] = 1.0;
    }
  }
};

class SpringStateUpdate : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = step_iteration_state();
    step_iteration_state().NEVMAX = 4;
  }
  void TearDown() override { step_iteration_state() = saved_; }
  int sprch2(BilinearSpring& s, int type) {
    int ierr = 0;
    SPRCH2(1, 0, s.melmat, s.tmapa, BilinearSpring::kWords, s.hist, s.mpelhi, s.ul, s.dul, type,
           nev_, mevent_, s.melex, kUnitTerminalOut, ierr);
    return ierr;
  }
  std::vector<std::int32_t> events() const { return {mevent_, mevent_ + 3 * nev_}; }
  StepIterationState saved_;
  int nev_ = 0;
  std::int32_t mevent_[12] = {};
};

TEST_F(SpringStateUpdate, APassedCurvePointIsOneYieldEvent) {
  struct Case {
    const char* name;
    std::vector<int> dofs;
    int type;
    double total, increment;  // of every curve degree of freedom
    std::vector<std::int32_t> events;
    double state;  // new state code of the first curve degree of freedom
  };
  const Case cases[] = {
      {"no curves", {}, 49, 2.0, 2.0, {}, 0.0},
      {"inside the first segment", {1}, 48, 0.5, 0.5, {}, 1.0},
      {"past the first point", {1}, 48, 1.5, 1.5, {101, 1, 5}, 2.0},
      {"two degrees of freedom yield", {2, 3}, 49, 1.5, 1.5, {101, 1, 5}, 2.0},
      {"two-node spring in compression", {1}, 491, -2.0, -2.0, {101, 1, 5}, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BilinearSpring s(c.dofs);
    nev_ = 0;
    for (int k = 0; k < 6; ++k) {
      if (c.type == 48) {
        s.ul[k] = c.total, s.dul[k] = c.increment;
      } else {
        s.ul[k] = 1.0, s.ul[6 + k] = 1.0 + c.total;
        s.dul[k] = 0.5, s.dul[6 + k] = 0.5 + c.increment;
      }
    }
    EXPECT_EQ(sprch2(s, c.type), 0);
    EXPECT_EQ(events(), c.events);
    const int first = c.dofs.empty() ? 1 : c.dofs[0];
    EXPECT_EQ(s.hist[4 * (first - 1)], c.state);
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(SpringStateUpdate, AFailingCurveStopsTheSpring) {
  BilinearSpring s({1});
  s.tmapa[BilinearSpring::kWords + 8] = 50.0;  // first point (50, -3): second quadrant
  s.ul[0] = s.dul[0] = 0.5;
  EXPECT_EQ(sprch2(s, 48), -1);
  const std::string out = printed();
  EXPECT_NE(out.find("\n\n\n     *** SPRCH2 : ERROR RETURN FROM SPSTAT *** \n\n\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(nev_, 0);
}

TEST_F(SpringStateUpdate, TheStepIncrementIsKeptPerCurveDegreeOfFreedom) {
  BilinearSpring s({1, 4});
  for (int i = 0; i < 12; ++i) s.dul[i] = 0.1 * (i + 1);
  s.hist[7] = 9.0;  // degree of freedom 2 has no curve
  int ierr = 0;
  SPRDSP(1, s.melmat, s.tmapa, BilinearSpring::kWords, s.hist, s.mpelhi, s.dul, 49,
         kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(s.hist[3], 0.6);
  EXPECT_DOUBLE_EQ(s.hist[15], 0.6);
  EXPECT_EQ(s.hist[7], 9.0);
  SPRDSP(1, s.melmat, s.tmapa, BilinearSpring::kWords, s.hist, s.mpelhi, s.dul, 48,
         kUnitTerminalOut, ierr);
  EXPECT_DOUBLE_EQ(s.hist[3], 0.1);
  EXPECT_DOUBLE_EQ(s.hist[15], 0.4);
}

TEST_F(SpringStateUpdate, StepLimitAtTheNextCurvePoint) {
  // From 0.6 on the first segment an increment of 1 scaled by c = 0.5 ends
  // at 1.1: the point at 1 is reached at 0.8 of it, slightly enlarged.
  struct Case {
    const char* name;
    std::vector<int> dofs;
    double start, increment, c, limited;
  };
  const double enlarged = 0.5 * 0.8 * sp(1.00001);
  const Case cases[] = {
      {"stays on its segment", {1}, 0.0, 0.5, 1.0, 1.0},
      {"no curves", {}, 0.6, 1.0, 0.5, 0.5},
      {"reaches the next point", {1}, 0.6, 1.0, 0.5, enlarged},
      {"two curves, the same point", {1, 2}, 0.6, 1.0, 0.5, enlarged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BilinearSpring s(c.dofs);
    for (int k = 0; k < 6; ++k) s.ul[k] = c.start, s.dul[k] = c.increment;
    double f = c.c;
    int ierr = 0;
    SPRCH1(1, f, s.melmat, s.tmapa, BilinearSpring::kWords, s.hist, s.mpelhi, s.ul, s.dul, 48,
           kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(f, c.limited, 1e-12);
  }
  BilinearSpring s({1});
  s.tmapa[BilinearSpring::kWords + 8] = 50.0;
  double f = 1.0;
  int ierr = 0;
  SPRCH1(1, f, s.melmat, s.tmapa, BilinearSpring::kWords, s.hist, s.mpelhi, s.ul, s.dul, 48,
         kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(f, 1.0);
  const std::string out = printed();
  EXPECT_EQ(out.substr(out.size() - 43), "*** SPRCH1 : ERROR RETURN FROM SPSCAL *** \n");
}

}  // namespace
}  // namespace zanto
