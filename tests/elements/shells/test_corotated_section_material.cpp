// Section material of the corotated shells: elastic section, resultant
// plasticity with hardening, its consistent tangent, the moment reduction of
// the stiffened panel and the illegal material code.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "elements/shells/corotated/section_material.h"
#include "elements/shells/corotated_test_support.h"

namespace zanto {
namespace {

using SectionRoutine = void (*)(int, const double*, double*, double, const double*, const double*,
                                const double*, const double*, const double*, const double*,
                                double*, double*, double*, double, double);

// One call of a section routine; resultants S = (N, M), tangent by columns.
struct SectionCall {
  double state[5] = {0.0, -777.0, -777.0, -777.0, -777.0};
  double s[6] = {-999.0, -999.0, -999.0, -999.0, -999.0, -999.0};
  double d[36] = {};
};

SectionCall section_run(SectionRoutine routine, int code, const std::vector<double>& props,
                        double t, const double* s0, const double* de, double kappa0,
                        double fe = 1.0, double fy = 1.0) {
  SectionCall c;
  c.state[0] = kappa0;
  const double zero[3] = {0.0, 0.0, 0.0};
  routine(code, props.data(), c.state, t, zero, zero, de, de + 3, s0, s0 + 3, c.d, c.s, c.s + 3,
          fe, fy);
  return c;
}

// Steel-like data: E, nu, sigma_y, H, -, -, eps1, sigma_u, eps_u, ...,
// entry 14 the moment factor F.
std::vector<double> section_props(double h = 0.0, double eps1 = 0.01, double su = 400.0,
                                  double epsu = 0.05) {
  std::vector<double> p(14, 0.0);
  p[0] = 2.1e5;
  p[1] = 0.3;
  p[2] = 300.0;
  p[3] = h;
  p[6] = eps1;
  p[7] = su;
  p[8] = epsu;
  p[13] = 0.6;
  return p;
}

// The elastic section matrix computed here: (i, j) of membrane block
// E t / (1 - nu^2) [[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu)/2]], bending the
// same times t^2/12.
double section_cs(double e, double nu, double t, int i, int j) {
  if ((i < 3) != (j < 3)) return 0.0;
  const double a = e * t / (1.0 - nu * nu) * (i < 3 ? 1.0 : t * t / 12.0);
  const int ii = i % 3, jj = j % 3;
  if (ii == 2 || jj == 2) return ii == jj ? a * (1.0 - nu) / 2.0 : 0.0;
  return ii == jj ? a : a * nu;
}

// S^T P S with Np = sigma_y t, Mp = sigma_y t^2 / 4 (the yield function).
double section_f(const double* s, double sy, double t) {
  const double np = sy * t, mp = sy * t * t / 4.0;
  return (s[0] * s[0] - s[0] * s[1] + s[1] * s[1] + 3.0 * s[2] * s[2]) / (np * np) +
         (s[3] * s[3] - s[3] * s[4] + s[4] * s[4] + 3.0 * s[5] * s[5]) / (mp * mp);
}

// The hardening stress q(kappa) and slope B per unit kappa, from the three
// segments of the curve (third slope one fifth of the first).
struct Hardening {
  double q, b;
};
Hardening section_hardening(const std::vector<double>& p, double t, double kappa) {
  const double sy = p[2], h = p[3], e1 = p[6], su = p[7], eu = p[8];
  const double ebar = kappa / (sy * t);
  const double b1 = h / (sy * t);
  if (ebar <= e1) return {b1 * kappa, b1};
  const double b2 = (su - sy - e1 * h) / (sy * t * (eu - e1));
  if (ebar <= eu) return {e1 * h + b2 * (kappa - e1 * sy * t), b2};
  const double b3 = double(0.2f) * b1;
  return {su - sy + b3 * (kappa - eu * sy * t), b3};
}

TEST(ShellSectionMaterial, ElasticCodeIgnoresFactorsAndState) {
  const auto props = section_props();
  const double t = 0.02;
  const double s0[6] = {10.0, -5.0, 3.0, 0.1, 0.2, -0.05};
  const double de[6] = {1e-4, -2e-4, 3e-4, 0.01, -0.02, 0.005};
  for (SectionRoutine routine : {&cmat_and_stress, &stfpan_mat}) {
    const SectionCall a = section_run(routine, 1, props, t, s0, de, 5.0, 1.0, 1.0);
    const SectionCall b = section_run(routine, 1, props, t, s0, de, 5.0, 0.5, 0.25);
    for (int i = 0; i < 6; ++i) {
      double expect = s0[i];
      for (int j = 0; j < 6; ++j) expect += section_cs(2.1e5, 0.3, t, i, j) * de[j];
      EXPECT_NEAR(a.s[i], expect, 1e-12 * std::fabs(expect) + 1e-14) << i;
      EXPECT_EQ(a.s[i], b.s[i]) << i;
      for (int j = 0; j < 6; ++j)
        EXPECT_NEAR(a.d[i + 6 * j], section_cs(2.1e5, 0.3, t, i, j), 1e-9) << i << j;
    }
    // The point state is not touched.
    EXPECT_EQ(a.state[0], 5.0);
    EXPECT_EQ(a.state[1], -777.0);
    EXPECT_EQ(a.state[2], -777.0);
  }
}

TEST(ShellSectionMaterial, ZeroIncrementInsideTheSurfaceIsElastic) {
  // D is the section matrix with E * FE; entry 3 holds f - r0^2 < 0 and
  // entry 2 is not written.
  const auto props = section_props(1000.0);
  const double t = 0.02, fe = 0.8, fy = 0.9;
  const double sy = 300.0 * fy;
  const double s0[6] = {0.3 * sy * t, 0.1 * sy * t, 0.0, 0.0, 0.2 * sy * t * t / 4, 0.0};
  const double de[6] = {};
  const double kappa0 = 0.002 * sy * t;  // first segment
  const SectionCall c = section_run(&cmat_and_stress, 6, props, t, s0, de, kappa0, fe, fy);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c.s[i], s0[i]) << i;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      EXPECT_NEAR(c.d[i + 6 * j], section_cs(2.1e5 * fe, 0.3, t, i, j), 1e-9) << i << j;
  // q = B1 kappa0 with B1 = H FY / (sigma_y' t); r0 = 1 + q / sigma_y'.
  const double q = 1000.0 * fy / (sy * t) * kappa0;
  const double r0 = 1.0 + q / sy;
  EXPECT_LT(c.state[2], 0.0);
  EXPECT_NEAR(c.state[2], section_f(s0, sy, t) - r0 * r0, 1e-12);
  EXPECT_EQ(c.state[1], -777.0);
}

TEST(ShellSectionMaterial, ATrialResidualOfExactlyTheToleranceIsElastic) {
  // sigma_y t = 1 and S0 = (1, 0, b, 0, 0, 0): f = 1 + 3 b^2, which rounds
  // to 1 + tol (representable: tol is a single-precision number) for b near
  // sqrt(tol / 3). A b a little larger gives the next double above.
  auto props = section_props();
  props[2] = 1.0;
  const double tol = double(0.001f);
  const double de[6] = {};
  const double b = std::sqrt(tol / 3.0);
  const double at[6] = {1.0, 0.0, b, 0, 0, 0};
  ASSERT_EQ(section_f(at, 1.0, 1.0) - 1.0, tol);
  const SectionCall on = section_run(&cmat_and_stress, 6, props, 1.0, at, de, 0.0);
  EXPECT_EQ(on.state[2], tol);
  EXPECT_EQ(on.state[1], -777.0) << "an elastic step writes no plastic measure";
  EXPECT_EQ(on.s[2], b);
  const double beyond[6] = {1.0, 0.0, std::sqrt((tol + 4e-16) / 3.0), 0, 0, 0};
  ASSERT_GT(section_f(beyond, 1.0, 1.0) - 1.0, tol);
  const SectionCall off = section_run(&cmat_and_stress, 6, props, 1.0, beyond, de, 0.0);
  EXPECT_NE(off.state[1], -777.0) << "just above the tolerance the return runs";
}

TEST(ShellSectionMaterial, HardeningSegmentsAtTheirEnds) {
  // A uniaxial membrane step from a state on the yield surface of the
  // current hardening: the return's growth of the yield radius per unit
  // plastic measure shows the slope used, (r - r0) sigma_y / (kappa - kappa0).
  const auto props = section_props(2000.0, 0.01, 400.0, 0.05);
  const double t = 0.01, sy = 300.0;
  const double b1 = 2000.0 / (sy * t);
  const double b2 = (400.0 - 300.0 - 0.01 * 2000.0) / (sy * t * 0.04);
  struct Case {
    const char* name;
    double ebar, slope;
  };
  const Case cases[] = {
      {"origin", 0.0, b1},
      {"first segment", 0.005, b1},
      {"at eps1", 0.01, b1},
      {"second segment", 0.03, b2},
      {"at eps_u", 0.05, b2},
      {"third segment", 0.08, double(0.2f) * b1},
  };
  for (const auto& c : cases) {
    const double kappa0 = c.ebar * sy * t;
    const Hardening h0 = section_hardening(props, t, kappa0);
    const double r0 = 1.0 + h0.q / sy;
    // Start on the surface, then push 1 % further along x.
    const double s0[6] = {r0 * sy * t, 0, 0, 0, 0, 0};
    const double de[6] = {0.01 * r0 * sy / 2.1e5, 0, 0, 0, 0, 0};
    const SectionCall r = section_run(&cmat_and_stress, 6, props, t, s0, de, kappa0);
    const double dk = r.state[1] - kappa0;
    ASSERT_GT(dk, 0.0) << c.name;
    const double rr = std::sqrt(section_f(r.s, sy, t));
    EXPECT_NEAR((rr - r0) * sy / dk, c.slope, 2e-3 * c.slope) << c.name;
    EXPECT_NEAR(h0.b, c.slope, 1e-9 * c.slope) << c.name;
  }
}

TEST(ShellSectionMaterial, PureShearReturnsAlongShearAlone) {
  // Nxy trial 2 Np / sqrt(3) with H = 0: back to Np / sqrt(3).
  const auto props = section_props(0.0);
  const double t = 0.01, np = 300.0 * t;
  const double g = 2.1e5 / (2.0 * 1.3);
  const double s0[6] = {};
  const double de[6] = {0, 0, 2.0 * np / std::sqrt(3.0) / (g * t), 0, 0, 0};
  const SectionCall r = section_run(&cmat_and_stress, 6, props, t, s0, de, 0.0);
  EXPECT_NEAR(r.s[2], np / std::sqrt(3.0), 1e-3 * np);
  EXPECT_LE(std::fabs(section_f(r.s, 300.0, t) - 1.0), 0.001);
  for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(r.s[i], 0.0) << i;
  EXPECT_GT(r.state[1], 0.0);
}

TEST(ShellSectionMaterial, EveryReturnEndsOnTheHardenedSurface) {
  // Mixed membrane and bending trials well beyond yield, from each segment:
  // f(S) - r^2 within the tolerance, r from the plastic measure reached.
  const auto props = section_props(2000.0, 0.01, 400.0, 0.05);
  const double t = 0.01, sy = 300.0;
  const double de_cases[][6] = {
      {0.004, 0.001, 0.0, 0.0, 0.0, 0.0},    {0.0, 0.0, 0.0, 0.5, 0.2, 0.1},
      {0.002, -0.003, 0.001, 0.3, -0.1, 0.2}, {-0.01, -0.01, 0.0, 0.0, 0.0, 0.0},
      {0.0, 0.0, 0.02, 0.0, 0.0, 1.0},
  };
  for (double ebar : {0.0, 0.02, 0.07}) {
    const double kappa0 = ebar * sy * t;
    for (const auto& de : de_cases) {
      const double s0[6] = {};
      double de3[6];
      for (int k = 0; k < 6; ++k) de3[k] = 3.0 * de[k];
      const SectionCall r = section_run(&cmat_and_stress, 6, props, t, s0, de3, kappa0);
      ASSERT_GT(r.state[1], kappa0) << ebar << " " << de[0];
      const Hardening h0 = section_hardening(props, t, kappa0);
      const double rr = 1.0 + (h0.q + h0.b * (r.state[1] - kappa0)) / sy;
      const double f = section_f(r.s, sy, t);
      EXPECT_LE(f - rr * rr, 0.001) << ebar << " " << de[0];
      EXPECT_GE(f - rr * rr, -0.001) << ebar << " " << de[0];
      EXPECT_LE(r.state[2], 0.001);
    }
  }
}

TEST(ShellSectionMaterial, ConsistentTangentMatchesCentralDifferences) {
  // dS/dE at plastic points, central differences of the routine itself.
  const auto props = section_props(2000.0, 0.01, 400.0, 0.05);
  const double t = 1.0;
  struct Case {
    double ebar;
    double s0[6];
    double de[6];
  };
  const Case cases[] = {
      {0.0, {100, 50, 20, 10, 5, 2}, {0.0015, 0.0005, 0.0004, 0.002, -0.001, 0.0015}},
      {0.02, {-80, 30, 40, -8, 12, 3}, {-0.001, 0.0008, 0.0012, -0.0015, 0.002, 0.0005}},
      {0.07, {50, -50, 0, 20, 0, -10}, {0.002, -0.002, 0.0002, 0.003, 0.0, -0.002}},
  };
  for (const auto& c : cases) {
    const double kappa0 = c.ebar * 300.0 * t;
    const SectionCall base = section_run(&cmat_and_stress, 6, props, t, c.s0, c.de, kappa0);
    ASSERT_GT(base.state[1], kappa0) << "plastic point expected";
    double dmax = 0.0;
    for (double v : base.d) dmax = std::max(dmax, std::fabs(v));
    for (int j = 0; j < 6; ++j) {
      const double h = 1e-7;
      double dp[6], dm[6];
      for (int k = 0; k < 6; ++k) dp[k] = dm[k] = c.de[k];
      dp[j] += h;
      dm[j] -= h;
      const SectionCall p = section_run(&cmat_and_stress, 6, props, t, c.s0, dp, kappa0);
      const SectionCall m = section_run(&cmat_and_stress, 6, props, t, c.s0, dm, kappa0);
      for (int i = 0; i < 6; ++i)
        EXPECT_NEAR((p.s[i] - m.s[i]) / (2 * h), base.d[i + 6 * j], 1e-5 * dmax)
            << c.ebar << " D(" << i << "," << j << ")";
    }
  }
}

TEST(ShellSectionMaterial, PanelMomentReductionNearYield) {
  // Elastic steps with zero increments: the residual is f(S0) - 1. Pure Mx
  // with Mx / Mp = sqrt(1 + residual); F = 0.6.
  const auto props = section_props(0.0);
  const double t = 0.01, np = 300.0 * t, mp = 300.0 * t * t / 4.0, big_f = 0.6;
  struct Case {
    double residual, factor;
  };
  const Case cases[] = {{-0.03, 1.0}, {-0.01, (1.0 + big_f) / 2.0}, {0.0, big_f}};
  for (const auto& c : cases) {
    const double mx = mp * std::sqrt(1.0 + c.residual);
    const double s0[6] = {0.0, 0.0, 0.0, mx, 0.0, 0.0};
    const double de[6] = {};
    const SectionCall r = section_run(&stfpan_mat, 16, props, t, s0, de, 0.0);
    EXPECT_NEAR(r.state[2], c.residual, 1e-12);
    EXPECT_NEAR(r.s[3] / mx, c.factor, 1e-9) << c.residual;
    // Code 6 of either routine leaves the moments alone.
    const SectionCall r6 = section_run(&stfpan_mat, 6, props, t, s0, de, 0.0);
    EXPECT_EQ(r6.s[3], mx);
  }
  // Beyond yield the returned moments are scaled by F, the membrane forces
  // and the tangent are not.
  const double s0[6] = {0.5 * np, 0.0, 0.0, 0.9 * mp, 0.0, 0.0};
  const double de[6] = {0.0, 0.0, 0.0, 2.0 * mp / (2.1e5 * t * t * t / 12.0), 0.0, 0.0};
  const SectionCall a = section_run(&stfpan_mat, 16, props, t, s0, de, 0.0);
  const SectionCall b = section_run(&stfpan_mat, 6, props, t, s0, de, 0.0);
  ASSERT_GT(b.state[1], 0.0);
  EXPECT_NEAR(a.s[3], big_f * b.s[3], 1e-6 * std::fabs(b.s[3]));
  EXPECT_EQ(a.s[0], b.s[0]);
  for (int k = 0; k < 36; ++k) EXPECT_EQ(a.d[k], b.d[k]);
}

TEST(ShellSectionMaterial, AnIllegalMaterialCodeEndsTheRun) {
  struct Case {
    SectionRoutine routine;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {&cmat_and_stress, 7, "Illegal material in cmat_and_stress\n"},
      {&cmat_and_stress, 16, "Illegal material in cmat_and_stress\n"},
      {&stfpan_mat, 7, "Illegal material in stfpan_mat\n"},
  };
  const auto props = section_props();
  for (const auto& c : cases) {
    CorotatedCapture cap;
    const double s0[6] = {}, de[6] = {};
    const int status =
        corotated_stop_status([&] { section_run(c.routine, c.code, props, 0.01, s0, de, 0.0); });
    EXPECT_EQ(status, 1) << c.code;
    EXPECT_EQ(cap.out(), c.text);
    EXPECT_EQ(cap.err(), "");
  }
}

}  // namespace
}  // namespace zanto
