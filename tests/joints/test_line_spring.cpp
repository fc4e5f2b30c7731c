// The line-spring section: elastic compliance of the cracked wall, the
// two-branch yield surface, one load step with its tangent, and the
// fracture parameters of the point.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "joints/line_spring_section.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kPi = std::numbers::pi;

// F of region 0 at (N, M) for k = 1, t = 1 (a = 2, b = 1), no hardening.
double ls_f(int ireg, double x, double p, double q, double n, double m) {
  const double mat[4] = {200.0, 0.3, 1.0, 0.1};
  const double s[2] = {n, m};
  double f = 0.0, g[2], h[4];
  LSPYLD(ireg, mat, 1.0, x, p, q, f, g, h, s, 0.0);
  return f;
}

TEST(LineSpringYield, CoefficientsAtHalfDepthFollowFromTheRegionZeroSurface) {
  // Region 0: F = c1 s2 + c2 s1 + c3 s1^2 + c4 with s1 = N/2, s2 = M here.
  const double x = 0.5, p = 1.0, q = 0.5;
  const double c4 = ls_f(0, x, p, q, 0.0, 0.0);
  const double c1 = ls_f(0, x, p, q, 0.0, 1.0) - c4;
  const double fp = ls_f(0, x, p, q, 2.0, 0.0), fm = ls_f(0, x, p, q, -2.0, 0.0);
  const double c2 = (fp - fm) / 2.0, c3 = (fp + fm) / 2.0 - c4;
  EXPECT_NEAR(c1, 1.7, 1e-6);
  EXPECT_NEAR(c2, 0.362425, 1e-6);
  EXPECT_NEAR(c3, 0.66, 1e-6);
  EXPECT_NEAR(c4, -0.28125, 1e-6);
}

TEST(LineSpringYield, RegionOneHoldsMomentsBelowTheLineOfTheCrackAngle) {
  // At x = 0.5 the crack angle phi is pi/12: tan(phi + pi/2) = -cot(pi/12).
  EXPECT_NEAR(-1.0 / std::tan(kPi / 12.0), -3.7321, 1e-4);
  const double mat[4] = {1.0, 0.0, 1.0, 0.1};
  struct Case {
    double s1, s2;
    int region;
  };
  // Boundary s2 = -s1 tan(pi/12) = -0.26795 s1.
  const Case cases[] = {{0.0, -0.1, 1}, {0.0, 0.1, 0}, {0.0, 0.0, 0},
                        {1.0, -0.27, 1}, {1.0, -0.26, 0}, {-1.0, 0.26, 1}};
  for (const Case& c : cases) {
    const double s[2] = {2.0 * c.s1, c.s2};  // N = 2 k t s1, M = k t^2 s2
    int ireg = -1;
    LSPREG(s, mat, 1.0, 0.5, ireg);
    EXPECT_EQ(ireg, c.region) << c.s1 << " " << c.s2;
  }
}

TEST(LineSpringYield, GradientAndSecondDerivativesMatchDifferences) {
  const double mat[4] = {210.0, 0.3, 0.4, 0.12};
  const double t = 1.7, x = 0.35, p = x / (1 - x), q = 1 - x, h = 0.05;
  const double pts[][2] = {{0.3, 0.2}, {-0.5, -0.4}, {0.8, -0.3}};
  for (int ireg = 0; ireg <= 1; ++ireg) {
    for (const auto& pt : pts) {
      double s[2] = {pt[0], pt[1]}, f, g[2], hh[4];
      LSPYLD(ireg, mat, t, x, p, q, f, g, hh, s, h);
      for (int i = 0; i < 2; ++i) {
        const double step = 1e-5;
        double sp_[2] = {s[0], s[1]}, sm_[2] = {s[0], s[1]};
        sp_[i] += step;
        sm_[i] -= step;
        double fp, fm, gp[2], gm[2], hx[4];
        LSPYLD(ireg, mat, t, x, p, q, fp, gp, hx, sp_, h);
        LSPYLD(ireg, mat, t, x, p, q, fm, gm, hx, sm_, h);
        EXPECT_NEAR(g[i], (fp - fm) / (2 * step), 1e-6 * (1 + std::abs(g[i])));
        for (int r = 0; r < 2; ++r) {
          EXPECT_NEAR(hh[r + 2 * i], (gp[r] - gm[r]) / (2 * step),
                      1e-6 * (1 + std::abs(hh[r + 2 * i])));
        }
      }
      // Hardening moves the surface outward one to one.
      double f0, g0[2], h0[4];
      LSPYLD(ireg, mat, t, x, p, q, f0, g0, h0, s, 0.0);
      EXPECT_NEAR(f0 - f, h, 1e-12);
    }
  }
}

TEST(LineSpringStiffness, InverseOfTheCrackCompliance) {
  // Compliance at x = 0.5 for E = 1, nu = 0, t = 1; it scales with
  // (1 - nu^2)/E and 1, 1/t, 1/t^2 for the three terms.
  const double cm11 = 3.0514, cm12 = 11.209, cm22 = 41.941;
  struct Case {
    double e, nu, t;
  };
  const Case cases[] = {{1.0, 0.0, 1.0}, {2.0e5, 0.3, 0.05}};
  for (const Case& c : cases) {
    const double mat[4] = {c.e, c.nu, 1.0, 0.1};
    double k[4];
    LSPSTF(mat, nullptr, c.t, 0.5, k);
    const double f = (1 - c.nu * c.nu) / c.e;
    const double cm[4] = {cm11 * f, cm12 * f / c.t, cm12 * f / c.t, cm22 * f / (c.t * c.t)};
    // K inverted back gives the compliance (four digits).
    const double det = k[0] * k[3] - k[1] * k[2];
    const double back[4] = {k[3] / det, -k[1] / det, -k[2] / det, k[0] / det};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], cm[i], 2e-4 * std::abs(cm[i])) << c.e << i;
    EXPECT_EQ(k[1], k[2]);
  }
}

struct LsStep {
  double d[4] = {}, s[2] = {}, b[8] = {}, bt[8] = {};
  double tt = -7, ki = -7, ctod = -7, j = -7;
};

TEST(LineSpringStep, AtRestHalfDepthStaysElasticWithFiniteJ) {
  // x = 0.5 (p = 1): half the wall is ligament, so the plastic J term has
  // its divisor 0.5 k (t / 2)^2; at rest its ratio is 0 and nothing is
  // printed.
  TerminalCapture cap;
  reset_line_spring_warning();
  const double mat[4] = {200.0, 0.3, 1.0, 0.1}, ctl[5] = {0, 0, 0, 0, 1e-4};
  const double du[4] = {}, sold[2] = {};
  LsStep r;
  int ierr = 0;
  for (int round = 0; round < 2; ++round) {
    MSLSEC(0.0, 0.0, 0.5, 1.0, 0.5, 0.3, mat, ctl, 1.0, du, sold, r.d, r.s, r.b, r.bt, r.tt,
           r.ki, r.ctod, 0.2, r.j, 6, ierr);
  }
  double k[4];
  LSPSTF(mat, ctl, 1.0, 0.5, k);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.d[i], k[i]);
  EXPECT_EQ(r.s[0], 0.0);
  EXPECT_EQ(r.s[1], 0.0);
  EXPECT_EQ(r.ctod, 0.2);
  EXPECT_EQ(r.ki, 0.0);
  // J = 2 k CTOD with the ratio 0.
  EXPECT_DOUBLE_EQ(r.j, 2.0 * 1.0 * 0.2);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(cap.take(), "");
}

TEST(LineSpringFracture, ACrackThroughTheWallTakesTheRatioZeroWithOneWarning) {
  // x = 1: no ligament is left, the ratio of the plastic term has no
  // divisor and is taken as 0 (J = 2 k CTOD), with one warning a run.
  TerminalCapture cap;
  reset_line_spring_warning();
  const double mat[4] = {200.0, 0.3, 1.0, 0.1}, dp[2] = {0.0, 0.0}, s[2] = {0.3, 0.1};
  for (int round = 0; round < 2; ++round) {
    double jp = -1, ctod = -1;
    LSPCTD(dp, mat, 1.0, 1.0, jp, ctod, 0.2, s, 6);
    EXPECT_EQ(ctod, 0.2);
    EXPECT_DOUBLE_EQ(jp, 2.0 * 1.0 * 0.2);
  }
  EXPECT_EQ(cap.take(),
            " *** WARNING IN LSPCTD ***\n"
            " Ligament of the line spring is zero: force ratio of J taken as 0\n");
}

TEST(LineSpringStep, FractureParametersUseTheCrackDepthOfThePoint) {
  // The element passes x and the yield surface's depth parameter
  // p = x / (1 - x); the crack tip lies x t below the surface and the
  // ligament is t - x t. An elastic step at rest under N = 0.05, M = 0.01
  // (t = 1, k = 1, CTOD0 = 0.1) gives J = K_I^2 (1 - nu^2) / E + 2 k (1 + r^3)
  // CTOD0 with r = (0.5 x t N + M) / (0.5 k (t - x t)^2):
  //   x = 0.3:  r = (0.0075 + 0.01) / 0.245 = 0.0714286, 2 k (1 + r^3) CTOD0 = 0.2000729;
  //   x = 0.5:  r = (0.0125 + 0.01) / 0.125 = 0.18,      0.2011664;
  //   x = 0.75: r = (0.01875 + 0.01) / 0.03125 = 0.92,   0.3557376.
  const double mat[4] = {200.0, 0.3, 1.0, 0.1}, ctl[5] = {0, 0, 0, 0, 1e-4};
  const double du[4] = {}, sold[2] = {0.05, 0.01};
  struct Case {
    double x, jp;
  };
  const Case cases[] = {{0.3, 0.2000729}, {0.5, 0.2011664}, {0.75, 0.3557376}};
  for (const Case& c : cases) {
    LsStep r;
    int ierr = 0;
    MSLSEC(0.0, 0.0, c.x, c.x / (1 - c.x), 1 - c.x, 0.0, mat, ctl, 1.0, du, sold, r.d, r.s, r.b,
           r.bt, r.tt, r.ki, r.ctod, 0.1, r.j, 6, ierr);
    double k[4];
    LSPSTF(mat, ctl, 1.0, c.x, k);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(r.d[i], k[i]) << c.x;  // elastic
    EXPECT_EQ(r.ctod, 0.1) << c.x;
    EXPECT_NEAR(r.j - r.ki * r.ki * (1 - 0.09) / 200.0, c.jp, 1e-7) << c.x;
  }

  // A plastic step at x = 0.75 under a rotation: the crack tip, a quarter of
  // the wall below the mid-plane, opens by dp1 + (0.5 - 0.75) t dp2 of the
  // plastic increments (dp = e - K^-1 (S - SOLD)).
  const double x = 0.75;
  double k[4];
  LSPSTF(mat, ctl, 1.0, x, k);
  const double zero[2] = {0.0, 0.0};
  const double rot = -0.6 / k[3];
  const double dr[4] = {0.0, rot, 0.0, rot};
  LsStep r;
  int ierr = 0;
  MSLSEC(0.0, 0.0, x, x / (1 - x), 1 - x, 0.0, mat, ctl, 1.0, dr, zero, r.d, r.s, r.b, r.bt, r.tt,
         r.ki, r.ctod, 0.0, r.j, 6, ierr);
  ASSERT_NE(r.d[3], k[3]);  // the step yielded
  const double det = k[0] * k[3] - k[1] * k[2];
  const double el[2] = {(k[3] * r.s[0] - k[2] * r.s[1]) / det,
                        (-k[1] * r.s[0] + k[0] * r.s[1]) / det};
  const double dp[2] = {0.0 - el[0], rot - el[1]};
  const double open = dp[0] + (0.5 - x) * dp[1];
  ASSERT_GT(open, 1e-9);
  EXPECT_NEAR(r.ctod, open, 1e-9 * std::abs(open) + 1e-15);
}

TEST(LineSpringStep, ElasticStepLeavesNoPlasticOpening) {
  const double mat[4] = {200.0, 0.3, 1.0, 0.1}, ctl[5] = {0, 0, 0, 0, 1e-4};
  const double x = 0.3, p = x / 0.7, q = 0.7, xi = -0.57735026918962573;
  const double du[4] = {1e-6, -2e-6, 3e-6, 1e-6}, sold[2] = {0.01, -0.02};
  LsStep r;
  int ierr = 0;
  MSLSEC(0.0, 0.0, x, p, q, xi, mat, ctl, 1.0, du, sold, r.d, r.s, r.b, r.bt, r.tt, r.ki, r.ctod,
         0.0, r.j, 6, ierr);
  double k[4];
  LSPSTF(mat, ctl, 1.0, x, k);
  const double n1 = (1 - xi) / 2, n2 = (1 + xi) / 2;
  const double e[2] = {n1 * du[0] + n2 * du[2], n1 * du[1] + n2 * du[3]};
  EXPECT_NEAR(r.s[0], sold[0] + k[0] * e[0] + k[2] * e[1], 1e-12);
  EXPECT_NEAR(r.s[1], sold[1] + k[1] * e[0] + k[3] * e[1], 1e-12);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.d[i], k[i]);
  EXPECT_NEAR(r.ctod, 0.0, 1e-15);
  // B has the columns (N1, 0, N2, 0) and (0, N1, 0, N2); BT its transpose.
  const double b[8] = {n1, 0, n2, 0, 0, n1, 0, n2};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r.b[i], b[i]);
  for (int rr = 0; rr < 4; ++rr)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(r.bt[c + 2 * rr], b[rr + 4 * c]);
  // Elastic fracture parameters: J = K_I^2 (1 - nu^2) / E.
  EXPECT_NEAR(r.j, r.ki * r.ki * (1 - 0.09) / 200.0, 1e-15);
}

TEST(LineSpringStep, PlasticStepReturnsTowardsTheSurfaceWithATangentAlongIt) {
  const double mat[4] = {200.0, 0.3, 1.0, 0.1}, ctl[5] = {0, 0, 0, 0, 1e-4};
  const double x = 0.3, p = x / 0.7, q = 0.7;
  double k[4];
  LSPSTF(mat, ctl, 1.0, x, k);
  // An opening that takes the membrane force to about 1.2 times 2 k t.
  const double a = 2.4 / k[0];
  const double du[4] = {a, 0.0, a, 0.0}, sold[2] = {};
  LsStep r;
  int ierr = 0;
  MSLSEC(0.0, 0.0, x, p, q, 0.0, mat, ctl, 1.0, du, sold, r.d, r.s, r.b, r.bt, r.tt, r.ki, r.ctod,
         0.0, r.j, 6, ierr);
  const double pred[2] = {k[0] * a, k[1] * a};
  int ireg = 0;
  LSPREG(r.s, mat, 1.0, x, ireg);
  double fpred, fnew, g[2], h[4];
  LSPYLD(ireg, mat, 1.0, x, p, q, fpred, g, h, pred, 0.0);
  ASSERT_GT(fpred, 1e-4);
  LSPYLD(ireg, mat, 1.0, x, p, q, fnew, g, h, r.s, 0.0);
  EXPECT_LT(std::abs(fnew), 0.2 * fpred);
  // The tangent maps every increment into the plane of the surface normal
  // at the returned state (to first order): g^T D ~ 0 relative to K.
  double gp[2], hh[4], fx;
  LSPYLD(ireg, mat, 1.0, x, p, q, fx, gp, hh, pred, 0.0);
  for (int c = 0; c < 2; ++c) {
    const double gd = gp[0] * r.d[2 * c] + gp[1] * r.d[1 + 2 * c];
    const double gk = gp[0] * k[2 * c] + gp[1] * k[1 + 2 * c];
    EXPECT_LT(std::abs(gd), 0.1 * std::abs(gk) + 1e-12);
  }
  // Opening under tension: the crack tip opens.
  EXPECT_GT(r.ctod, 0.0);
}

TEST(LineSpringFracture, WithoutPlasticOpeningJIsTheElasticEnergyRelease) {
  const double mat[4] = {2.0e5, 0.3, 200.0, 0.1};
  const double s[2] = {50.0, 12.0}, dp[2] = {0.0, 0.0};
  double jp = -1, ctod = -1, ki = 0, j = 0;
  LSPCTD(dp, mat, 1.5, 0.4, jp, ctod, 0.0, s, 6);
  LSPSIF(s, mat, 1.5, 0.4 / 1.4, ki);
  LSPJIN(ki, jp, mat, j);
  EXPECT_EQ(ctod, 0.0);
  EXPECT_EQ(jp, 0.0);
  EXPECT_DOUBLE_EQ(j, ki * ki * (1 - 0.09) / 2.0e5);
}

TEST(LineSpringFracture, ClosingKeepsTheOpeningAndItsPlasticTerm) {
  const double mat[4] = {2.0e5, 0.3, 200.0, 0.1};
  const double t = 2.0, p = 0.25, s[2] = {30.0, 10.0};
  // d = dp1 + (0.5 t - p t) dp2 = -0.01 + 0.5 * 0.001 < 0.
  const double dp[2] = {-0.01, 0.001};
  double jp = 0, ctod = 0;
  LSPCTD(dp, mat, t, p, jp, ctod, 0.05, s, 6);
  EXPECT_EQ(ctod, 0.05);
  const double r = (0.5 * p * t * s[0] + s[1]) / (0.5 * 200.0 * std::pow(t - p * t, 2));
  EXPECT_DOUBLE_EQ(jp, 2 * 200.0 * (1 + r * r * r) * 0.05);
  // An opening increment adds d to the CTOD.
  const double open[2] = {0.01, 0.002};
  LSPCTD(open, mat, t, p, jp, ctod, 0.05, s, 6);
  EXPECT_DOUBLE_EQ(ctod, 0.05 + 0.01 + (1.0 - 0.5) * 0.002);
}

TEST(LineSpringFracture, EdgeCrackIntensityFromTheTensionAndBendingFactors) {
  // Single-edge crack factors: sqrt(x) times the handbook polynomials.
  const auto yt = [](double x) {
    return std::sqrt(x) * (1.99 - 0.41 * x + 18.7 * x * x - 38.48 * x * x * x + 53.85 * x * x * x * x);
  };
  const auto yb = [](double x) {
    return std::sqrt(x) * (1.99 - 2.47 * x + 12.97 * x * x - 23.17 * x * x * x + 24.8 * x * x * x * x);
  };
  EXPECT_NEAR(yt(0.5), 3.5466, 1e-4);
  EXPECT_NEAR(yb(0.5), 1.8747, 1e-4);
  struct Case {
    double t, x, n, m;
  };
  const Case cases[] = {{1.0, 0.5, 1.0, 0.0}, {1.0, 0.5, 0.0, 1.0}, {2.5, 0.2, 3.0, -1.5}};
  for (const Case& c : cases) {
    const double s[2] = {c.n, c.m};
    double ki = 0;
    LSPSIF(s, nullptr, c.t, c.x, ki);
    const double expected =
        std::sqrt(c.t) * (yt(c.x) * c.n / c.t + yb(c.x) * 6 * c.m / (c.t * c.t));
    EXPECT_NEAR(ki, expected, 1e-5 * std::abs(expected)) << c.x;
  }
  const double unit_moment[2] = {0.0, 1.0};
  double ki = 0;
  LSPSIF(unit_moment, nullptr, 1.0, 0.5, ki);
  EXPECT_NEAR(ki, 11.248, 1e-3);
}

TEST(LineSpringFracture, TStressConstantBelowATenthThenPolynomial) {
  struct Case {
    double x, vt, vb;
  };
  const Case cases[] = {{0.1, -0.54, -0.54},
                        {0.05, -0.54, -0.54},
                        {0.3, -0.5979, -0.0732},
                        {0.5, -0.4535, 0.3860},
                        {0.10000001, -0.5473, -0.3772}};
  for (const Case& c : cases) {
    const double t = 2.0;
    double tm = 0, tb = 0;
    const double membrane[2] = {t, 0.0};         // sm = 1
    const double bending[2] = {0.0, t * t / 6};  // sb = 1
    LSPTST(membrane, nullptr, t, c.x, tm);
    LSPTST(bending, nullptr, t, c.x, tb);
    EXPECT_NEAR(tm, c.vt, 2e-4) << c.x;
    EXPECT_NEAR(tb, c.vb, 2e-4) << c.x;
  }
}

}  // namespace
}  // namespace zanto
