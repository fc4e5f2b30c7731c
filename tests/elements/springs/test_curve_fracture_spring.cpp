// Spring model 7, the curve spring with fracture: initiation from the point
// list and its refusals, the elastic and plastic update against the closed
// form of a bilinear curve, the tangent, the cut-back of a force reversal,
// fracture on a descending branch and the spring after fracture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/springs/curve_fracture_spring.h"
#include "elements/springs/spring_models.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kCurveTestMx = 20;
constexpr int kCurveTestLpu = kUnitTerminalOut;

struct CurveSpringModel {
  std::vector<double> tmapa = std::vector<double>(kCurveTestMx, 0.0);
  std::vector<std::int32_t> melmat{1}, melex{701}, mfract{0};
  std::vector<std::int32_t> aux{4, 0, 0, 0};
  std::vector<double> hist = std::vector<double>(257, 0.0);
  std::vector<double> relpa = std::vector<double>(13, 0.0);
  // dof, kO and (force, displacement) points.
  CurveSpringModel(int dof, double ko, std::vector<double> pts) {
    if (pts.size() + 3 > tmapa.size()) tmapa.resize(pts.size() + 3, 0.0);
    tmapa[0] = dof, tmapa[1] = ko, tmapa[2] = static_cast<double>(pts.size() / 2);
    for (std::size_t i = 0; i < pts.size(); ++i) tmapa[3 + i] = pts[i];
  }
  int init(int hl = 257) {
    int ierr = 0;
    Spring70(1, hist.data(), hl, tmapa.data(), kCurveTestMx, melmat.data(), aux.data(),
             kCurveTestLpu, ierr);
    return ierr;
  }
  std::vector<double> update(std::vector<double> u, int step, int& ev) {
    int ierr = 0;
    spring72(1, hist.data(), u.data(), relpa.data(), melex.data(), step, ev, kCurveTestLpu, ierr);
    EXPECT_EQ(ierr, 0);
    return std::vector<double>(hist.begin() + 51, hist.begin() + 57);
  }
  std::vector<double> tangent() {
    std::vector<double> k(36, -1.0);
    int ierr = 0;
    spring71(1, hist.data(), k.data(), relpa.data(), kCurveTestLpu, ierr);
    EXPECT_EQ(ierr, 0);
    return k;
  }
  void commit() {
    int ierr = 0;
    Spring73(1, hist.data(), relpa.data(), melex.data(), mfract.data(), kCurveTestLpu, ierr);
    EXPECT_EQ(ierr, 0);
  }
};

using CurveFractureSpring = TerminalTest;

TEST_F(CurveFractureSpring, FirstPointAtZeroDisplacementIsDroppedAndTheNextSetsK0AndF1) {
  // Points (F, d): (0, 0), (10, 0.1), (20, 1.1): k0 = 100, F1 = 10.
  CurveSpringModel m(2, 50.0, {0.0, 0.0, 10.0, 0.1, 20.0, 1.1});
  ASSERT_EQ(m.init(), 0);
  const double head[] = {257, 11, 31, 39, 47, 52, 58, 258, 0, 0, 8, 1, 2, 5, 1, 3, 4, 5, 6, 50};
  for (int w = 1; w <= 20; ++w) EXPECT_EQ(m.hist[w - 1], head[w - 1]) << w;
  EXPECT_NEAR(m.hist[20], 100.0, 1e-12);  // k0
  EXPECT_EQ(m.hist[21], 2.0);             // NP
  EXPECT_EQ(m.hist[22], 10.0);            // F1
  EXPECT_EQ(m.hist[23], 20.0);            // Fmax
  EXPECT_EQ(m.hist[46], 1.0);             // alpha
  // The plastic curve: d - (F/F1) F1 / k0 against F / F1.
  EXPECT_NEAR(m.hist[57], 0.0, 1e-15);
  EXPECT_EQ(m.hist[58], 1.0);
  EXPECT_NEAR(m.hist[59], 1.1 - 20.0 / 100.0, 1e-12);
  EXPECT_EQ(m.hist[60], 2.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(CurveFractureSpring, InitiationRefusals) {
  struct Case {
    const char* name;
    int dof, np;
    std::vector<double> pts;
    int hl;
    std::string detail;
  };
  std::vector<double> many(2 * 101);
  for (int i = 0; i < 101; ++i) many[2 * i] = 1.0 + i, many[2 * i + 1] = 0.1 * (i + 1);
  const Case cases[] = {
      {"dof 0", 0, 1, {10.0, 0.1}, 257, "     *** Illegal Dof             :   0\n"},
      {"dof 7", 7, 1, {10.0, 0.1}, 257, "     *** Illegal Dof             :   7\n"},
      {"101 points", 1, 101, many, 257, "     *** Too many points. Max is : 100\n"},
      {"two points at zero", 1, 2, {0.0, 0.0, 5.0, 0.0}, 257,
       "     *** Illegal Points. Zero Displacement:   0.000E+00\n"},
      {"history length", 1, 1, {10.0, 0.1}, 256, ""},
  };
  for (const Case& c : cases) {
    CurveSpringModel m(c.dof, 1.0, c.pts);
    m.hist.assign(257, -7.0);
    EXPECT_EQ(m.init(c.hl), -1) << c.name;
    EXPECT_EQ(printed(), "\n     *** Error in Spring70 ***\n\n" + c.detail) << c.name;
    EXPECT_EQ(m.hist[0], -7.0) << c.name;  // nothing written
  }
}

TEST_F(CurveFractureSpring, ElasticThenPlasticUpdateFollowsTheBilinearCurve) {
  // k0 = 100, F1 = 10, hardening to 20 at d = 1.1: on the curve
  // F = F1 (1 + up / 0.9) with F = k0 (d - up).
  CurveSpringModel m(1, 50.0, {10.0, 0.1, 20.0, 1.1});
  ASSERT_EQ(m.init(), 0);
  int ev = -9;
  std::vector<double> f = m.update({0.05, 0.01, 0.02, 0.03, 0.04, 0.05}, 0, ev);
  EXPECT_NEAR(f[0], 5.0, 1e-12);
  for (int j = 1; j < 6; ++j) EXPECT_NEAR(f[j], 50.0 * 0.01 * j, 1e-12) << j;
  EXPECT_EQ(ev, 0);
  EXPECT_EQ(m.hist[33], 0.0);  // elastic

  const double d = 0.5, h = 10.0 / 0.9;
  const double up = (100.0 * d - 10.0) / (100.0 + h);
  f = m.update({d, 0, 0, 0, 0, 0}, 0, ev);
  EXPECT_NEAR(f[0], 100.0 * (d - up), 1e-7);
  EXPECT_NEAR(m.hist[36], up, 1e-9);
  EXPECT_EQ(m.hist[33], 1.0);
  EXPECT_EQ(ev, 5);  // first yield in the first step
  f = m.update({d, 0, 0, 0, 0, 0}, 3, ev);
  EXPECT_EQ(ev, 0);  // not in a later step
  m.commit();
  EXPECT_NEAR(m.relpa[7], 100.0 * (d - up) / 20.0, 1e-7);
  EXPECT_NEAR(m.relpa[12], m.relpa[7], 0.0);

  // The plastic tangent of a bilinear curve: k0 H / (k0 + H).
  const std::vector<double> k = m.tangent();
  EXPECT_NEAR(k[0], 100.0 * h / (100.0 + h), 1e-6);
  for (int j = 1; j < 6; ++j) EXPECT_EQ(k[7 * j], 50.0) << j;
  EXPECT_EQ(k[1], 0.0);
}

TEST_F(CurveFractureSpring, VanishingPlasticModulusKeepsTheElasticTangent) {
  // F on the surface (F1 Fy with Fy = 1) and a softening slope -k0 / F1 in
  // normalised units: the modulus is zero.
  const double curve[] = {0.0, 1.0, 0.05, 0.5};
  double kt = 0.0, f = 0.0;
  int st = 0;
  Spring7_STF(1, 1.0, 100.0, 10.0, 0.0, kt, 10.0, 2, curve, f, kCurveTestLpu, st);
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(f, 0.0, 1e-12);
  EXPECT_EQ(kt, 100.0);
}

TEST_F(CurveFractureSpring, ReversalThroughZeroForceAsksForSubSteps) {
  // From a plastic force 14, an elastic trial of -20 crosses zero at
  // r = 0.7: round(1 / 0.7) + 1 = 2 sub-steps; a trial of -50 at r = 0.28: 5.
  const double curve[] = {0.0, 1.0, 0.9, 2.0};
  struct Case {
    double dd;
    int req;
  };
  for (const Case c : {Case{-0.2, 2}, Case{-0.5, 5}, Case{-0.1, 0}}) {
    int req = -1, flag = 1, st = 0;
    double dlam = 0, dup = 0, df = 0, f = 0;
    Spring7_Cut2(req, flag, 1.0, 100.0, 14.0, 0.36, dlam, c.dd, dup, df, 10.0, 2, curve, f,
                 kCurveTestLpu, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(req, c.req) << c.dd;
    EXPECT_EQ(flag, 0) << c.dd;
    if (c.req == 0) {
      EXPECT_NEAR(df, 100.0 * c.dd, 1e-12);
    }
  }
}

TEST_F(CurveFractureSpring, DescendingBranchFracturesAndTheSpringKeepsOnlyItsLinearPart) {
  // Softening to zero force at d = 0.2; a displacement far beyond it cannot
  // be settled by any sub-division.
  for (int keep : {0, 1}) {
    CurveSpringModel m(3, 40.0, {10.0, 0.1, 0.0, 0.2});
    m.aux = {4, 0, 0, keep};
    ASSERT_EQ(m.init(), 0);
    int ev = 0;
    m.update({0, 0, 0.05, 0, 0, 0}, 0, ev);
    m.commit();
    std::vector<double> f = m.update({0.1, 0.2, 1.0, 0.3, 0.4, 0.5}, 1, ev);
    EXPECT_EQ(printed(),
              "\n     Fracture Procedure started for elem:       701\n"
              "     Failure code                       :         1\n\n")
        << keep;
    EXPECT_EQ(ev, 0);
    EXPECT_NEAR(f[2], 5.0, 1e-12);  // the committed force
    EXPECT_EQ(m.hist[31], 1.0);
    EXPECT_EQ(m.hist[39], 1.0);  // committed at once
    EXPECT_NEAR(f[0], 4.0, 1e-12);

    const std::vector<double> k = m.tangent();
    EXPECT_NEAR(k[14], 40.0e-6, 1e-18);
    for (int j : {0, 1, 3, 4, 5}) EXPECT_EQ(k[7 * j], 40.0) << j;

    m.commit();
    const std::vector<double> u = {0.1, 0.2, 1.0, 0.3, 0.4, 0.5};
    f = m.update(u, 2, ev);
    EXPECT_EQ(f[2], 0.0);
    for (int j : {0, 1, 3, 4, 5}) EXPECT_NEAR(f[j], keep == 1 ? 40.0 * u[j] : 0.0, 1e-12) << j;
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(CurveFractureSpring, CommittingAnUninitiatedRecordFails) {
  CurveSpringModel m(1, 1.0, {10.0, 0.1});
  m.hist[0] = -257.0;
  int ierr = 0;
  Spring73(1, m.hist.data(), m.relpa.data(), m.melex.data(), m.mfract.data(), kCurveTestLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Spring73 ***\n");
}

}  // namespace
}  // namespace zanto
