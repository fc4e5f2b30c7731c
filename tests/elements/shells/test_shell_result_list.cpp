// The element result list of the corotated shells and the post-step updates
// that follow it: surface strains and stresses, the flow stress, principal
// values, the kept extremes, and the softening, strain-rate, thinning and
// membrane/bending factors carried into the next step.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/views.h"
#include "elements/shells/shell_post_step.h"
#include "elements/shells/shell_result_list.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;

// Value of code k in a result list.
double code_value(const Vec& list, int k) { return list[static_cast<std::size_t>(2 * k + 1)]; }

// Material copy: E, nu, sy, -, alpha, s1, e1, s2, e2, FY, FE.
Vec material_copy(double fy_factor = 1.0, double fe_factor = 1.0) {
  return {1000.0, 0.3, 10.0, 0.0, 0.0, 20.0, 0.11, 30.0, 1.0, fy_factor, fe_factor};
}

// One list of r x c points from per-point resultants and strains.
Vec result_list(int points, const Vec& resultants, const Vec& strains, const Vec& states,
                double t = 0.1) {
  Vec list(62, -5.0);
  const Vec mat = material_copy();
  int ierr = 0;
  ShRes_List(points, 1, 5, states.data(), resultants.data(), strains.data(), list.data(), t,
             mat.data(), 0, ierr);
  EXPECT_EQ(ierr, 0);
  return list;
}

TEST(ShellResultList, ASingleZeroPointGivesZerosAndTheResidualCode) {
  for (double z : {-3.0, -1.0, 0.0, 0.44}) {
    const Vec states = {0, 0, z, 0, 0};
    const Vec list = result_list(1, Vec(6, 0.0), Vec(8, 0.0), states, 0.25);
    EXPECT_EQ(list[0], 30.0);
    EXPECT_EQ(list[1], 2.0);
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(list[static_cast<std::size_t>(2 * k)], k);
    for (int k = 2; k <= 20; ++k) EXPECT_EQ(code_value(list, k), 0.0) << k;
    for (int k = 24; k <= 28; ++k) EXPECT_EQ(code_value(list, k), 0.0) << k;
    for (int k = 21; k <= 23; ++k) EXPECT_EQ(code_value(list, k), 3.402823466e38) << k;
    EXPECT_EQ(code_value(list, 29), 1.0);
    EXPECT_EQ(code_value(list, 30), 0.25);
    EXPECT_DOUBLE_EQ(code_value(list, 1), std::sqrt(1.0 + std::fmax(-1.0, z))) << z;
  }
}

TEST(ShellResultList, SurfaceStrainsAndExtremesOverThePoints) {
  const double t = 0.2;
  // Point 1: membrane ex and a curvature; point 2: the same magnitudes with
  // opposite signs (a tie: the first stays); point 3: smaller.
  const Vec strains = {0.01, 0.002, 0.004, 0.05, 0.0, 0.02, 0, 0,
                       -0.01, -0.002, -0.004, -0.05, 0.0, -0.02, 0, 0,
                       0.001, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0};
  const Vec list = result_list(3, Vec(18, 0.0), strains, Vec(15, 0.0), t);
  // Bottom of point 1: x = 0.01 - 0.05 t/2, y = 0.002, s = 0.002 - 0.02 t/4.
  const double xb = 0.01 - 0.05 * t / 2, yb = 0.002, sb = 0.002 - 0.02 * t / 4;
  const double xt = 0.01 + 0.05 * t / 2, yt = 0.002, st = 0.002 + 0.02 * t / 4;
  const double c = 0.6600000262260437;
  EXPECT_DOUBLE_EQ(code_value(list, 2), std::sqrt(c * (xb * xb + yb * yb + 2 * sb * sb)));
  EXPECT_DOUBLE_EQ(code_value(list, 3), std::sqrt(c * (xt * xt + yt * yt + 2 * st * st)));
  EXPECT_EQ(code_value(list, 24), 0.01);
  EXPECT_EQ(code_value(list, 25), 0.002);
  EXPECT_EQ(code_value(list, 26), 0.002);

  // The sign is that of the larger in-plane component; a vanishing one is +.
  double bottom = 0.0, top = 0.0;
  const Vec neg = {0.001, -0.003, 0, 0, 0, 0, 0, 0};
  ShRes_SurfEps(neg.data(), t, bottom, top);
  EXPECT_LT(bottom, 0.0);
  EXPECT_LT(top, 0.0);
  EXPECT_EQ(ShRes_DomSign(1e-21, -1e-21), 1.0);
  EXPECT_EQ(ShRes_DomSign(-2.0, 2.0), -1.0);
}

TEST(ShellResultList, StressComponentsOfPointOne) {
  const double t = 0.1;
  // Pure bending: the two surfaces mirror each other.
  const Vec bending = {0, 0, 0, 3.0, -1.0, 0.5};
  Vec list = result_list(1, bending, Vec(8, 0.0), Vec(5, 0.0), t);
  const double wb = t * t / 6.0;
  EXPECT_DOUBLE_EQ(code_value(list, 9), 3.0 / wb);
  EXPECT_DOUBLE_EQ(code_value(list, 10), -1.0 / wb);
  EXPECT_DOUBLE_EQ(code_value(list, 11), 0.5 / wb);
  for (int k = 12; k <= 14; ++k) EXPECT_EQ(code_value(list, k), -code_value(list, k + 3)) << k;
  double b = 0.0, tp = 0.0;
  ShRes_SurfSig(bending.data(), t, b, tp);
  EXPECT_EQ(b, tp);

  // Membrane only: principal values, von Mises and Tresca of (sx, sy, txy).
  const double sx = 100.0, sy = 40.0, txy = 30.0;
  const Vec membrane = {sx * t, sy * t, txy * t, 0, 0, 0};
  list = result_list(1, membrane, Vec(8, 0.0), Vec(5, 0.0), t);
  const double r = std::sqrt((sx - sy) * (sx - sy) / 4 + txy * txy);
  const double p1 = (sx + sy) / 2 + r, p2 = (sx + sy) / 2 - r;
  EXPECT_DOUBLE_EQ(code_value(list, 18), p1);
  EXPECT_DOUBLE_EQ(code_value(list, 19), p2);
  EXPECT_DOUBLE_EQ(code_value(list, 27), std::sqrt(p1 * p1 + p2 * p2 - p1 * p2));
  EXPECT_DOUBLE_EQ(code_value(list, 28), std::fmax(std::fabs(p1), std::fabs(p1 - p2)));
  EXPECT_DOUBLE_EQ(code_value(list, 29), code_value(list, 28) / code_value(list, 27));
}

TEST(ShellResultList, PrincipalAngleIsMeasuredFromTheYDirection) {
  struct Case {
    double a, b, tau, p1, p2, angle;
  };
  const Case cases[] = {
      // sx > sy, no shear: half of atan2(+-0, sy - sx) with 3.14159 for pi.
      {40.0, 100.0, +0.0, 100.0, 40.0, 89.99992398018793},
      {40.0, 100.0, -0.0, 100.0, 40.0, -90.00007601981207},
      // Equal normal stresses: 45 degrees by the sign of the shear.
      {50.0, 50.0, 0.0, 50.0, 50.0, 0.0},
      {50.0, 50.0, -5.0, 55.0, 45.0, -45.0},
      // Nothing at all.
      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    double p1 = -1, p2 = -1, angle = -1;
    ShRes_Princ(c.a, c.b, c.tau, p1, p2, angle, 0.0, 0.0);
    EXPECT_EQ(p1, c.p1) << c.a << " " << c.b << " " << c.tau;
    EXPECT_EQ(p2, c.p2);
    EXPECT_EQ(angle, c.angle) << c.a << " " << c.b << " " << c.tau;
  }
}

TEST(ShellResultList, FlowStressFollowsTheStressStrainTable) {
  const Vec mat = material_copy();  // yield 10 at strain 0.01
  struct Case {
    double stress, strain, want;
  };
  // Table (0, 10), (0.01, 10), (0.11 - 0.01, 20), (1 - 0.01, 30).
  const Case cases[] = {
      {7.5, 0.5, 7.5},                          // at or below yield: unchanged
      {10.0, 0.5, 10.0},
      {50.0, 0.0, 10.0},                        // no strain: the yield stress
      {50.0, 0.055, 10.0 + 0.045 / 0.09 * 10},  // first hardening segment
      {50.0, 0.545, 25.0},                      // second segment
      {50.0, 1.98, 30.0 + 0.99 / 0.89 * 10},    // beyond: extrapolated
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ShRes_FlowSig(c.stress, c.strain, mat.data()), c.want, 1e-12) << c.strain;
  // Reduced yield stress (FY 0.5) and a softening last segment that falls
  // below zero.
  Vec soft = material_copy(0.5);
  soft[7] = -100.0;
  EXPECT_EQ(ShRes_FlowSig(4.0, 1.0, soft.data()), 4.0);
  EXPECT_EQ(ShRes_FlowSig(6.0, 0.0, soft.data()), 5.0);
  EXPECT_EQ(ShRes_FlowSig(60.0, 5.0, soft.data()), 0.0);
}

// ------------------------------------------------------ post-step updates

// A history record with o = 11 and the material copy at o + matcopy.
struct PostStepRecord {
  Vec h = Vec(1100, 0.0);
  explicit PostStepRecord(int matcopy) {
    h[1] = 11.0;
    const Vec mat = {200000.0, 0.3, 300.0, 0.0, 0.0, 400.0, 0.1, 500.0, 1.0, 1.0, 1.0};
    for (int i = 0; i < 11; ++i) word(matcopy + i) = mat[static_cast<std::size_t>(i)];
  }
  double& word(int k) { return h[static_cast<std::size_t>(11 + k - 1)]; }  // word o + k
};

Vec list_with(std::initializer_list<std::pair<int, double>> values) {
  Vec list(62, 0.0);
  list[0] = 30;
  list[1] = 2;
  for (int k = 1; k <= 30; ++k) list[static_cast<std::size_t>(2 * k)] = k;
  for (auto [k, v] : values) list[static_cast<std::size_t>(2 * k + 1)] = v;
  return list;
}

TEST(ShellPostStep, SofteningFactorFollowsTheCurveAndNeverRises) {
  // Quadrilateral of model code 1: curve from (0.1, 400) with slope -1000 to
  // x2 = 0.2 (stress 300 as entry 8 says), then slope -3000 to x3 = 0.3.
  auto record = [] {
    PostStepRecord r(34);
    r.word(35 + 6) = 300.0;  // entry 8: y2
    r.word(68) = -1000.0;    // s1
    r.word(74) = -3000.0;    // s2
    r.word(75) = 0.2;        // x2
    r.word(76) = 0.3;        // x3
    r.word(67) = 1.0;        // factor
    r.word(69) = 1.0;        // switch
    return r;
  };
  struct Step {
    double e24, e25, want;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"at x1: unchanged", {{0.1, 0.05, 1.0}}},
      {"between x1 and x2", {{0.05, 0.15, (400.0 - 1000.0 * 0.05) / 400.0}}},
      {"beyond x2", {{0.25, 0.0, (300.0 - 3000.0 * 0.05) / 400.0}}},
      {"beyond x3: floor", {{0.31, 0.0, 0.0001}, {0.12, 0.0, 0.0001}}},
      {"a smaller strain later leaves it lower",
       {{0.2, 0.0, 0.75}, {0.12, 0.0, 0.75}, {0.05, 0.0, 0.75}}},
  };
  for (const Case& c : cases) {
    PostStepRecord r = record();
    for (const Step& s : c.steps) {
      const Vec list = list_with({{24, s.e24}, {25, s.e25}});
      ShRes_Soften(r.h.data(), list.data(), 0.0, ShellHistoryKind::Quad1);
      EXPECT_DOUBLE_EQ(r.word(67), s.want) << c.what;
    }
  }
  // Switch off: nothing changes.
  PostStepRecord off = record();
  off.word(69) = 0.0;
  const Vec list = list_with({{24, 0.31}});
  ShRes_Soften(off.h.data(), list.data(), 0.0, ShellHistoryKind::Quad1);
  EXPECT_EQ(off.word(67), 1.0);
}

TEST(ShellPostStep, StiffenedPanelCurveIsContinuousAndEndsAtX3) {
  // The stiffened panel stores its stresses divided by 1.12 and its two
  // slopes undivided: ca = 400 at a = 0.1, cb = 300 at b = 0.2, zero stress
  // at e = 0.4. Read as stored, the curve would jump at b and reach zero at
  // 0.379; the slopes are divided as they are read.
  const double ca = 400.0, cb = 300.0, a = 0.1, b = 0.2, e = 0.4;
  auto factor_at = [&](double strain) {
    PostStepRecord r(80);
    r.word(80 + 5) = ca / 1.12;
    r.word(80 + 6) = a;
    r.word(80 + 7) = cb / 1.12;
    r.word(68) = (cb - ca) / (b - a);
    r.word(74) = -cb / (e - b);
    r.word(75) = b;
    r.word(76) = e;
    r.word(67) = 1.0;
    r.word(69) = 1.0;
    const Vec list = list_with({{24, strain}});
    ShRes_Soften(r.h.data(), list.data(), 0.0, ShellHistoryKind::Quad2);
    return r.word(67);
  };
  // The material's own curve as a ratio to ca, on each segment.
  EXPECT_NEAR(factor_at(0.15), (ca + (cb - ca) / (b - a) * 0.05) / ca, 1e-12);
  EXPECT_NEAR(factor_at(b), cb / ca, 1e-12);
  EXPECT_NEAR(factor_at(b + 1e-9), cb / ca, 1e-8);
  EXPECT_NEAR(factor_at(0.3), (cb - cb * 0.1 / (e - b)) / ca, 1e-12);
  EXPECT_NEAR(factor_at(e - 0.01), (cb - cb * (e - 0.01 - b) / (e - b)) / ca, 1e-12);
  // Zero stress (the floor) at e and beyond.
  EXPECT_EQ(factor_at(e), 0.0001);
  EXPECT_EQ(factor_at(e + 0.1), 0.0001);
}

TEST(ShellPostStep, StrainRateFactor) {
  struct Case {
    const char* what;
    int code;
    double d, q, tdelta, prev_rate, want_rate, want_factor;
  };
  // Membrane strain (0.004 + 0.002) / 2 = 0.003 after 0.001 before.
  const double em = 0.003, prev = 0.001;
  const double rate = 0.5 * (em - prev) / 0.5 + 0.5 * 0.02;
  const Case cases[] = {
      {"static step", 101, 0.0, 0.0, 0.0, 0.02, 0.0, 1.0},
      {"no rate model", 0, 0.0, 0.0, 0.5, 0.02, rate, 1.0},
      {"defaults D 4000, 1/q 0.2", 101, 0.0, 0.0, 0.5, 0.02, rate,
       1.0 + std::pow(rate / 4000.0, 0.2)},
      {"given D and q", 101, 40.4, 5.0, 0.5, 0.02, rate, 1.0 + std::pow(rate / 40.4, 1.0 / 5.0)},
  };
  for (const Case& c : cases) {
    for (ShellHistoryKind kind : {ShellHistoryKind::Quad1, ShellHistoryKind::Tri1}) {
      const bool tri = kind == ShellHistoryKind::Tri1;
      PostStepRecord r(tri ? 27 : 34);
      const int w = tri ? 42 : 61;  // previous strain, rate, factor, code, D, q
      r.word(w) = prev;
      r.word(w + 1) = c.prev_rate;
      r.word(w + 2) = 7.0;
      r.word(tri ? 54 : 64) = c.code;
      r.word(tri ? 55 : 65) = c.d;
      r.word(tri ? 56 : 66) = c.q;
      const Vec list = list_with({{2, 0.004}, {3, 0.002}});
      ShRes_Soften(r.h.data(), list.data(), c.tdelta, kind);
      EXPECT_DOUBLE_EQ(r.word(w), em) << c.what;
      EXPECT_DOUBLE_EQ(r.word(w + 1), c.want_rate) << c.what;
      EXPECT_DOUBLE_EQ(r.word(w + 2), c.want_factor) << c.what;
    }
  }
}

TEST(ShellPostStep, ThinningAndMembraneBendingFactor) {
  for (ShellHistoryKind kind : {ShellHistoryKind::Quad1, ShellHistoryKind::Tri1}) {
    const bool tri = kind == ShellHistoryKind::Tri1;
    const int ratio = tri ? 60 : 70, mb = tri ? 67 : 77;
    PostStepRecord r(tri ? 27 : 34);
    r.word(3) = 0.02;  // initial thickness
    r.word(ratio) = 1.0;
    r.word(ratio + 1) = 0.02;
    const Vec list = list_with({{24, 0.1}, {25, -0.05}});
    ShRes_Thin(r.h.data(), list.data(), kind);
    EXPECT_EQ(r.word(ratio), 1.0) << "switch 0";
    EXPECT_EQ(r.word(ratio + 1), 0.02);
    r.word(ratio + 2) = 1.0;
    ShRes_Thin(r.h.data(), list.data(), kind);
    EXPECT_DOUBLE_EQ(r.word(ratio), 1.0 / (1.1 * 0.95));
    EXPECT_DOUBLE_EQ(r.word(ratio + 1), 0.02 / (1.1 * 0.95));

    // The factor is that of the converged stresses, whatever it was before:
    // 1.12 * (x^1.165 + y^1.165) with x, y the membrane and bending shares.
    // Zero stresses count as equal shares.
    r.word(mb) = 1.0;
    const Vec zero = list_with({});
    ShRes_MbFac(r.h.data(), zero.data(), kind);
    EXPECT_EQ(r.word(mb), 1.0) << "switch 0";
    r.word(mb + 1) = 1.0;
    ShRes_MbFac(r.h.data(), zero.data(), kind);
    EXPECT_DOUBLE_EQ(r.word(mb), 1.12 * 2.0 * std::pow(0.5, 1.165));
    // Pure membrane (resultant 50) and pure bending: 1.12 at once.
    for (const Vec& pure : {list_with({{6, 30.0}, {7, 40.0}}), list_with({{9, -3.0}, {10, 4.0}})}) {
      r.word(mb) = 1.0;
      ShRes_MbFac(r.h.data(), pure.data(), kind);
      EXPECT_DOUBLE_EQ(r.word(mb), 1.12);
    }
    // Membrane 30, bending 10: shares 3/4 and 1/4.
    r.word(mb) = 1.12;
    const Vec mixed = list_with({{6, 30.0}, {9, 6.0}, {10, 8.0}});
    ShRes_MbFac(r.h.data(), mixed.data(), kind);
    EXPECT_DOUBLE_EQ(r.word(mb), 1.12 * (std::pow(0.75, 1.165) + std::pow(0.25, 1.165)));
  }
  // The stiffened panel has neither: nothing of its record changes.
  PostStepRecord panel(80);
  const Vec before = panel.h;
  const Vec list = list_with({{6, 30.0}, {24, 0.1}});
  ShRes_Thin(panel.h.data(), list.data(), ShellHistoryKind::Quad2);
  ShRes_MbFac(panel.h.data(), list.data(), ShellHistoryKind::Quad2);
  EXPECT_EQ(panel.h, before);
}

TEST(ShellPostStep, ResultParameters) {
  const Vec mat = {210.0, 0.3, 300.0, 0, 0, 0, 0, 0, 1.0, 0.8, 0.9};
  Vec relpa(10, -1.0);
  const Vec list = list_with({{4, 123.0}});
  ShRes_RelPa(mat.data(), relpa.data(), list.data());
  EXPECT_EQ(relpa, (Vec{-1, 123.0, -1, 210.0 * 0.9, -1, 300.0 * 0.8, -1, -1, -1, -1}));
}

}  // namespace
}  // namespace zanto
