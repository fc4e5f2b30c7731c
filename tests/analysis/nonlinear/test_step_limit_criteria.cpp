// Fracture and temperature step limits of the step scaling, and the
// surface-impact loads after an iteration, on a small model in the work
// array.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "analysis/nonlinear/impact_pressure_updates.h"
#include "analysis/nonlinear/step_limit_criteria.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "model/temperature_reduction.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// Two pipe beams and a spring; the messages go to the terminal.
class StepLimitCriteria : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}, {48, 0, {3}}},
          {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, 1, {{"MxSrfImp", 5}});
    ints("MGETYP")[0] = 1;
    unitcm().LPU = kLpu;
    stpcom().LDCONT = 1;
  }
  double frach1(int& element, int& ierr) {
    double f = 0.0;
    FRACH1(iw(), rw(), f, element, ierr);
    return f;
  }
  double tfrac1(int& element, int& ierr) {
    double f = 0.0;
    TFRAC1(iw(), rw(), f, element, ierr);
    return f;
  }
  double yield(double t) {
    int st = 0;
    return TMPRED("YIELD", t, 1, kMxThPr, kMxDpPr, ints("MATDEP"), reals("TMPDEP"), kLpu, st);
  }
};

TEST_F(StepLimitCriteria, OnlyHingedIntactPipesAreExaminedForFracture) {
  struct Case {
    const char* name;
    int user_definitions, code, fractured, section_type;
    bool examined;
  };
  const Case cases[] = {
      {"no hinges", 0, 0, 0, 1, false},
      {"user fracture definitions", 2, 1, 0, 1, false},
      {"fractured already", 0, 1, 1, 1, false},
      {"not a pipe", 0, 1, 0, 2, false},
      {"hinged pipe", 0, 1, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sizcom().NZANRA = c.user_definitions;
    ints("MMFAIL")[0] = c.code;
    ints("MFRACT2")[0] = c.fractured;
    ints("MGETYP")[0] = c.section_type;
    // A tube of area 0.01, diameter 1, yield 355e6, length 10, modulus
    // 2.1e11, critical CTOD far beyond reach.
    reals("TGEPA")[0] = 0.01, reals("TGEPA")[9] = 1.0;
    reals("RELPA")[0] = 10.0, reals("RELPA")[5] = 355e6;
    reals("TMAPA")[0] = 2.1e11;
    double* fracpa = reals("FRACPA");
    fracpa[0] = 1e30, fracpa[1] = 490e6, fracpa[2] = 0.01, fracpa[3] = 10.0, fracpa[4] = 0.001;
    int element = 0, ierr = 0;
    const double f = frach1(element, ierr);
    const std::string out = printed();
    if (c.examined) {
      // The tube criterion predicts no fracture within the step: fraction 1
      // for the element.
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(f, 1.0);
      EXPECT_EQ(element, 1);
      EXPECT_EQ(out, "");
    } else {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(f, 1000.0);
      EXPECT_EQ(element, 0);
      EXPECT_EQ(out, "");
    }
  }
}

TEST_F(StepLimitCriteria, TemperatureCriteria) {
  // Beam 1 from T by dT; beam 2 always at 1 + 0 (below everything); the
  // spring is never examined. Material 1: critical temperature tc, yield
  // factor yc, modulus factor 0 (never reached).
  const double y450 = yield(450.0), y550 = yield(550.0);
  ASSERT_LT(y550, y450);
  struct Case {
    const char* name;
    double t, dt, tc, yc;
    double f;
    int element;
  };
  const Case cases[] = {
      {"no temperature increments", 500.0, 0.0, 550.0, 0.0, 1000.0, 0},
      {"reaches the critical temperature", 500.0, 100.0, 550.0, 0.0, 0.5, 1},
      {"hotter than the critical temperature", 600.0, 100.0, 550.0, 0.0, -0.5, 1},
      // The built-in yield curve is not straight: the fraction is where the
      // curve itself meets the factor (checked below), not 0.5.
      {"reaches the critical yield factor", 450.0, 100.0, 2000.0, 0.5 * (y450 + y550), -1.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double* fracpa = reals("FRACPA");
    fracpa[5] = c.tc, fracpa[6] = c.yc, fracpa[7] = 0.0;
    reals("TEMPT")[0] = c.t;
    reals("TEMPI")[0] = c.dt;
    reals("TEMPT")[kMxTpEl] = 1.0;
    int element = 0, ierr = 0;
    const double f = tfrac1(element, ierr);
    EXPECT_EQ(ierr, 0);
    if (c.f == -1.0) {
      EXPECT_GT(f, 0.0);
      EXPECT_LT(f, 1.0);
      EXPECT_NEAR(yield(c.t + f * c.dt), c.yc, 1e-12);
    } else {
      EXPECT_NEAR(f, c.f, 1e-12);
    }
    EXPECT_EQ(element, c.element);
  }
  // A hot element without an increment cannot reach a criterion in the
  // step: element 1 only switches the check on.
  reals("FRACPA")[5] = 550.0;
  reals("FRACPA")[6] = 0.0;
  reals("TEMPT")[0] = 0.0;
  reals("TEMPI")[0] = 1.0;
  reals("TEMPT")[kMxTpEl] = 600.0;
  int element = 0, ierr = 0;
  EXPECT_EQ(tfrac1(element, ierr), 1000.0);
  EXPECT_EQ(element, 0);
  // A fractured element is not examined.
  reals("TEMPT")[0] = 600.0;
  ints("MFRACT")[0] = -3;
  EXPECT_EQ(tfrac1(element, ierr), 1000.0);
  EXPECT_EQ(printed(), "");
}

// A step that spans an entry of a tabulated reduction curve: the fraction is
// where the table's own piecewise-linear curve reaches the least factor, not
// where a straight line between the step's ends does. The tables are those
// of EN 1993-1-2:2005 Table 3.1 (kE: 0.70 at 400, 0.60 at 500, 0.31 at 600
// degrees C; ky: 1.00 at 400, 0.78 at 500, 0.47 at 600).
TEST_F(StepLimitCriteria, TabulatedFactorReachedOnItsOwnSegment) {
  double* tmpdep = reals("TMPDEP");
  const double emod[] = {0.0, 3.0, 400.0, 0.70, 500.0, 0.60, 600.0, 0.31};
  const double yield[] = {0.0, 3.0, 400.0, 1.00, 500.0, 0.78, 600.0, 0.47};
  std::copy(std::begin(emod), std::end(emod), tmpdep);
  std::copy(std::begin(yield), std::end(yield), tmpdep + kMxDpPr);
  ints("MATDEP")[0] = 1, ints("MATDEP")[1] = 2;
  struct Case {
    const char* name;
    double t, dt, yc, ec;
    double temperature;  // where the factor meets the least factor
  };
  const Case cases[] = {
      // 500 + (0.60 - 0.50) / (0.60 - 0.31) x 100 = 534.48 C; from 496 C in
      // a step of 68 C (a straight line from 0.604 to 0.4144 meets 0.5 at
      // 533.3 C).
      {"modulus, a step across 500 C", 496.0, 68.0, 0.0, 0.5, 500.0 + 10.0 / 0.29},
      // 500 + (0.78 - 0.70) / 0.31 x 100 = 525.81 C.
      {"yield, a step across 500 C", 450.0, 100.0, 0.70, 0.0, 500.0 + 8.0 / 0.31},
      // 400 + (1.00 - 0.90) / 0.22 x 100 = 445.45 C, the step's end
      // on the next segment beyond 500 C.
      {"yield, a step across 400 and 500 C", 350.0, 200.0, 0.90, 0.0, 400.0 + 10.0 / 0.22},
      {"modulus, a step within one segment", 510.0, 40.0, 0.0, 0.5, 500.0 + 10.0 / 0.29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double* fracpa = reals("FRACPA");
    fracpa[5] = 2000.0, fracpa[6] = c.yc, fracpa[7] = c.ec;
    reals("TEMPT")[0] = c.t;
    reals("TEMPI")[0] = c.dt;
    reals("TEMPT")[kMxTpEl] = 1.0;
    int element = 0, ierr = 0;
    const double f = tfrac1(element, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(c.t + f * c.dt, c.temperature, 1e-9);
    EXPECT_EQ(element, 1);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(StepLimitCriteria, FailedYieldLookUpIsPassedOn) {
  // An illegal yield curve of material 1: the later, successful modulus
  // look-ups must not hide the failure.
  reals("TEMPT")[0] = 500.0;
  reals("TEMPI")[0] = 100.0;
  ints("MATDEP")[1] = -1;  // material 1, kind 2 (yield)
  int element = 0, ierr = 0;
  tfrac1(element, ierr);
  EXPECT_NE(ierr, 0);
  EXPECT_NE(printed().find("illegal curve number"), std::string::npos);
}

TEST_F(StepLimitCriteria, SurfaceImpactLoadsOnlyForElementsWithAReference) {
  int ierr = 0;
  SurfImp_Loa2(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  // Element 2 is struck, element 1 its contact element (option 2, no new
  // node): the impact force is the magnitude of element 1's first force.
  ints("MSURFIMP")[5] = 1;
  element_vector("TFLE", 1)[0] = -2.5e5;
  SurfImp_Loa2(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(reals("TSURFIMP")[5 + 3], 2.5e5);
  EXPECT_EQ(reals("TSURFIMP")[3], 0.0);
  // Option 1: the length of the load on the member's new node (node 3).
  ints("MSURFIMP")[5 + 2] = 3;
  for (int c = 0; c < 3; ++c) reals("CLOADT")[6 * 2 + c] = (c == 0 ? 3.0 : c == 1 ? 4.0 : 12.0);
  SurfImp_Loa2(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(reals("TSURFIMP")[5 + 3], 13.0);
}

}  // namespace
}  // namespace zanto
