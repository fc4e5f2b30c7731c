// Forces of the classic curve springs read from their curves, the straight
// length of type-491 springs, the force ratios and the equation correction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/process_records.h"
#include "elements/springs/classic_springs.h"
#include "elements/springs/spring_curve_forces.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// One spring (element 1, material 1) with its curves as material records
// 2, 3, ...: each curve given as (force, displacement) points.
struct CurveSpring {
  static constexpr int kWords = 220;
  std::vector<double> tmapa = std::vector<double>(4 * kWords, 0.0);
  std::int32_t melmat[1] = {1};
  std::int32_t mpelhi[2] = {1, 28};
  double hist[27] = {};
  double ul[12] = {};
  double tfle[12] = {};
  std::int32_t meldamg[1] = {0};
  double elmdamg[2] = {1.0, 1.0};
  double* slot(int m) { return tmapa.data() + (m - 1) * kWords; }
  // Curve record m for degree of freedom dof.
  void curve(int dof, int m, const std::vector<std::pair<double, double>>& points) {
    slot(1)[dof - 1] = m;
    double* c = slot(m);
    c[7] = static_cast<double>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      c[8 + 2 * i] = points[i].first;
      c[9 + 2 * i] = points[i].second;
    }
  }
  int sprfor(int type, int itflag = 1) {
    int ierr = 0;
    SPRFOR(1, tfle, melmat, tmapa.data(), kWords, hist, mpelhi, ul, meldamg, elmdamg, 2, type,
           itflag, kUnitTerminalOut, ierr);
    return ierr;
  }
};

using SpringCurveForces = TerminalTest;

TEST_F(SpringCurveForces, ComponentWithoutCurveCarriesNothing) {
  CurveSpring s;
  for (double& f : s.tfle) f = 7.0;
  s.ul[6] = 3.0;
  ASSERT_EQ(s.sprfor(49), 0);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(s.tfle[k], 0.0);
    EXPECT_TRUE(std::signbit(s.tfle[k])) << k;  // -0 at the first node
    EXPECT_EQ(s.tfle[6 + k], 0.0);
    EXPECT_FALSE(std::signbit(s.tfle[6 + k])) << k;
  }
}

TEST_F(SpringCurveForces, OnePointCurveIsALineThroughTheOriginBothWays) {
  struct Case {
    double f1, d1, delta, force;
  };
  const Case cases[] = {{10.0, 2.0, 1.0, 5.0},   {10.0, 2.0, -3.0, -15.0},
                        {-10.0, -2.0, 1.0, 5.0}, {-10.0, -2.0, -3.0, -15.0},
                        {10.0, 2.0, 0.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    CurveSpring s;
    s.curve(3, 2, {{c.f1, c.d1}});
    s.ul[2] = c.delta;
    ASSERT_EQ(s.sprfor(48), 0);
    EXPECT_DOUBLE_EQ(s.tfle[2], c.force);
  }
}

TEST_F(SpringCurveForces, OriginIsInsertedWhereTheCurveCrossesZeroDisplacement) {
  // Points (-2, -1) and (3, 4): through the origin, slope 2 below and 3/4
  // above; a straight line between the points would give -1 at 0.
  struct Case {
    double delta, force;
  };
  const Case cases[] = {{0.0, 0.0}, {-0.5, -1.0}, {2.0, 1.5}, {8.0, 6.0}, {-2.0, -4.0}};
  for (const Case& c : cases) {
    CurveSpring s;
    s.curve(1, 2, {{-2.0, -1.0}, {3.0, 4.0}});
    s.ul[0] = 1.0;
    s.ul[6] = 1.0 + c.delta;
    ASSERT_EQ(s.sprfor(491), 0);
    EXPECT_DOUBLE_EQ(s.tfle[6], c.force) << c.delta;
    EXPECT_DOUBLE_EQ(s.tfle[0], -c.force) << c.delta;
  }
}

TEST_F(SpringCurveForces, AtMostOneHundredPairsAfterTheOriginIsInserted) {
  // n points from negative to positive displacement: n + 1 pairs.
  auto points = [](int n) {
    std::vector<std::pair<double, double>> p;
    for (int i = 1; i <= n; ++i) p.push_back({10.0 * (i - 50.5), i - 50.5});
    return p;
  };
  {
    CurveSpring s;
    s.curve(1, 2, points(99));
    s.ul[0] = 2.0;
    EXPECT_EQ(s.sprfor(48), 0);
    EXPECT_DOUBLE_EQ(s.tfle[0], 20.0);
    EXPECT_EQ(printed(), "");
  }
  CurveSpring s;
  s.curve(1, 2, {{10.0, 1.0}});
  s.curve(2, 3, points(100));
  s.ul[0] = 2.0;
  s.tfle[1] = 7.0;
  EXPECT_EQ(s.sprfor(48), -1);
  EXPECT_EQ(printed(),
            "*** ERROR  IN SPRFOR  *** \n"
            " Max Points exceeded.                    \n"
            " Try with fewer points in curve          \n"
            " Local point counter :    101\n"
            " Max available       :    100\n");
  EXPECT_EQ(s.tfle[0], 20.0);  // done before the refused curve
  EXPECT_EQ(s.tfle[1], 7.0);
}

TEST_F(SpringCurveForces, ScalingOfTheCurveOrOfTheForceAndDamage) {
  // Curve (10, 1), (12, 3) at displacement 2: 11 unscaled; scaled by 2 in
  // both coordinates (20, 2), (24, 6): 20; the force scaled by 2: 22.
  struct Case {
    const char* name;
    double option, factor, mode;
    bool damaged;
    double force;
  };
  const Case cases[] = {
      {"no scaling", 0.0, 2.0, 1.0, false, 11.0},
      {"curve scaled", 1.0, 2.0, 1.0, false, 20.0},
      {"curve scaled and damaged", 1.0, 2.0, 1.0, true, 5.0},
      {"force scaled", 1.0, 2.0, 0.0, false, 22.0},
      {"tiny curve factor: unscaled", 1.0, 1.0e-10, 1.0, false, 11.0},
      {"tiny curve factor: damage applies", 1.0, 1.0e-10, 1.0, true, 2.75},
      {"no scaling, damaged", 0.0, 2.0, 1.0, true, 2.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurveSpring s;
    s.curve(1, 2, {{10.0, 1.0}, {12.0, 3.0}});
    s.slot(2)[1] = c.option;
    s.slot(2)[2] = c.factor;
    s.slot(2)[5] = c.mode;
    s.meldamg[0] = c.damaged ? 1 : 0;
    s.elmdamg[0] = 0.25;
    s.ul[0] = 2.0;
    ASSERT_EQ(s.sprfor(48), 0);
    EXPECT_DOUBLE_EQ(s.tfle[0], c.force);
  }
}

TEST_F(SpringCurveForces, CurveScaledWithTheLoadLevelTakesTheCurrentLevel) {
  // A one-point curve (10, 1) scaled with the load level of combination 2
  // (the marker -9999 in word 4, the sign option in word 5), its stored
  // factor 1.0 (that of the level the step started from), at displacement
  // 2: while combination 2 runs at lambda 0.3 the force is 20 times 0.3
  // (option 1) or 0.7 (option -1), held within 0 and 1; another
  // combination keeps the stored factor.
  struct Case {
    const char* name;
    double sign;
    int ilcomb;
    double lambda, force;
  };
  const Case cases[] = {
      {"lambda", 1.0, 2, 0.3, 6.0},
      {"one less lambda", -1.0, 2, 0.3, 14.0},
      {"one less lambda beyond 1", -1.0, 2, 1.25, 0.0},
      {"another combination runs", -1.0, 1, 0.3, 20.0},
  };
  StepState& st = stpcom();
  const StepState saved = st;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurveSpring s;
    s.curve(1, 2, {{10.0, 1.0}});
    s.slot(2)[1] = 2.0;
    s.slot(2)[2] = 1.0;
    s.slot(2)[3] = -9999.0;
    s.slot(2)[4] = c.sign;
    st.ILCOMB = c.ilcomb;
    st.CURLOD = c.lambda;
    s.ul[0] = 2.0;
    ASSERT_EQ(s.sprfor(48), 0);
    EXPECT_NEAR(s.tfle[0], c.force, 1e-12);
  }
  st = saved;
}

TEST_F(SpringCurveForces, NothingWithoutIterationsOrWithMixedCurveKinds) {
  CurveSpring s;
  s.curve(1, 2, {{10.0, 1.0}});
  s.curve(2, 3, {{10.0, 1.0}});
  s.ul[0] = s.ul[1] = 1.0;
  s.tfle[0] = s.tfle[1] = 7.0;
  EXPECT_EQ(s.sprfor(48, 0), 0);
  EXPECT_EQ(s.tfle[0], 7.0);
  // Degree of freedom 1 hyperelastic (3.1 past its first point), 2 not.
  s.hist[0] = 3.1;
  s.hist[4] = 2.0;
  EXPECT_EQ(s.sprfor(48), -1);
  EXPECT_EQ(s.tfle[0], 7.0);
  EXPECT_EQ(s.tfle[1], 7.0);
  EXPECT_EQ(printed(),
            "*** ERROR  IN SPRFOR  *** \n"
            " ElastoPlastic and HyperElastic Material \n"
            " Can NOT be mixed within same *MREF*     \n"
            " Define Two Separate Springs Instead.    \n");
  s.hist[4] = -3.0;
  EXPECT_EQ(s.sprfor(48), 0);
  EXPECT_EQ(s.tfle[1], 10.0);
}

TEST_F(SpringCurveForces, EquationCorrectionIsTheDriftFromTheCurve) {
  CurveSpring s;
  s.curve(1, 2, {{10.0, 2.0}});
  s.ul[6] = 1.0;
  double stored[12] = {};
  stored[0] = -4.0, stored[6] = 4.0, stored[1] = 3.0;
  double dql[12];
  for (double& d : dql) d = 9.0;
  int ierr = 0;
  SPRFOR_CORR(1, stored, s.melmat, s.tmapa.data(), CurveSpring::kWords, s.hist, s.mpelhi, s.ul,
              s.meldamg, s.elmdamg, 2, 49, dql, kUnitTerminalOut, ierr);
  ASSERT_EQ(ierr, 0);
  for (int i = 0; i < 12; ++i) {
    const double expected = i == 0 ? 1.0 : i == 6 ? -1.0 : i == 1 ? 3.0 : 0.0;
    EXPECT_EQ(dql[i], expected) << i;
  }
  // A spring to ground: six values only.
  for (double& d : dql) d = 9.0;
  s.ul[0] = 1.0;
  SPRFOR_CORR(1, stored, s.melmat, s.tmapa.data(), CurveSpring::kWords, s.hist, s.mpelhi, s.ul,
              s.meldamg, s.elmdamg, 2, 48, dql, kUnitTerminalOut, ierr);
  EXPECT_EQ(dql[0], -9.0);
  EXPECT_EQ(dql[6], 9.0);
  // A failing force routine.
  s.curve(2, 3, {{10.0, 1.0}});
  s.hist[0] = 3.0;
  SPRFOR_CORR(1, stored, s.melmat, s.tmapa.data(), CurveSpring::kWords, s.hist, s.mpelhi, s.ul,
              s.meldamg, s.elmdamg, 2, 48, dql, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_EQ(out.substr(out.size() - 32), "*** ERROR  IN SPRFOR_CORR  *** \n");
}

TEST_F(SpringCurveForces, StraightLengthOfATwoNodeSpring) {
  // Nodes 3 apart in x and 4 in y: the current distance is 5; initial 4,
  // previous 4.5.
  const std::int32_t mnpc[2] = {1, 2}, mpmnpc[2] = {1, 3}, mpelhi[2] = {1, 28};
  const double tcoord[6] = {0.0, 0.0, 0.0, 3.0, 4.0, 0.0};
  struct Case {
    int type;
    double on;
    double ul1, ul7, dul7, last;
  };
  const Case cases[] = {{491, 1.0, 0.0, 1.0, 0.5, 5.0},
                        {491, 0.0, 0.25, 0.25, 0.25, 5.0},
                        {49, 1.0, 0.25, 0.25, 0.25, 4.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + c.on);
    double hist[27] = {};
    hist[24] = c.on, hist[25] = 4.0, hist[26] = 4.5;
    double ul[12], dul[12];
    for (int i = 0; i < 12; ++i) ul[i] = dul[i] = 0.25;
    const std::int32_t meltyp[1] = {c.type};
    int ierr = 0;
    SPRLEN(1, hist, mpelhi, mnpc, mpmnpc, tcoord, dul, ul, meltyp, kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(ul[0], c.ul1);
    EXPECT_EQ(dul[0], c.ul1);
    EXPECT_DOUBLE_EQ(ul[6], c.ul7);
    EXPECT_DOUBLE_EQ(dul[6], c.dul7);
    EXPECT_EQ(hist[26], c.last);
    EXPECT_EQ(ul[1], 0.25);
  }
}

TEST_F(SpringCurveForces, ForceRatiosAgainstTheCapacities) {
  // Curves on degrees of freedom 1 to 3; capacities 4, 1e-11 and 2.
  CurveSpring s;
  s.curve(1, 2, {{10.0, 1.0}});
  s.curve(2, 2, {{10.0, 1.0}});
  s.curve(3, 2, {{10.0, 1.0}});
  s.slot(1)[10] = 4.0, s.slot(1)[11] = 1.0e-11, s.slot(1)[12] = 2.0, s.slot(1)[13] = 5.0;
  const double force[6] = {-8.0, 3.0, 1.0, 5.0, 0.0, 0.0};
  struct Case {
    int type;
    double ratios[6];
  };
  const Case cases[] = {{49, {-2.0, 0.0, 0.5, 0.0, 0.0, 0.0}},
                        {48, {-2.0, 0.0, 0.5, 0.0, 0.0, 0.0}},
                        {491, {2.0, 0.0, 0.5, 0.0, 0.0, 0.0}},
                        {18, {9.0, 9.0, 9.0, 9.0, 9.0, 9.0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    double relpa[13];
    for (double& r : relpa) r = 9.0;
    int ierr = 0;
    SPRRAT(1, force, relpa, c.type, s.melmat, CurveSpring::kWords, s.tmapa.data(),
           kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(relpa[7 + k], c.ratios[k]) << k;
    EXPECT_EQ(relpa[6], 9.0);
  }
}

}  // namespace
}  // namespace zanto
