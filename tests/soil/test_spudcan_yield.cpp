// Yield functions of the spud-can footing: closed forms at known points,
// the load limits and their messages, the selection among the surfaces,
// and the gradients against differences of the functions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "soil/spudcan_yield.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr double kSyPi = std::numbers::pi;
constexpr int kSyLpu = 6;
using R = std::vector<double>;

// Sand column: shear moduli Gv, Gh, Gr, Poisson's number; switch word 14.
R sy_sand(double sw = 0.0, double c8 = 0.0) {
  R m(60, 0.0);
  m[3] = 1.0e7, m[4] = 1.0e7, m[5] = 1.0e7, m[6] = 0.3;
  m[10] = c8, m[13] = sw, m[49] = 8;
  return m;
}

// Clay column: embedment 5, area Al 2, moduli, nu, su 5e4, alpha 0.5.
R sy_clay(double suction = 0.0) {
  R m(60, 0.0);
  m[2] = 5.0, m[3] = 2.0, m[4] = 1.0e7, m[5] = 1.0e7, m[6] = 1.0e7, m[7] = 0.3;
  m[8] = 5.0e4, m[9] = 0.5, m[10] = suction, m[11] = 0.0, m[49] = 9;
  return m;
}

R sy_state(double r = 5.0, double v0 = 1.0e7) {
  R s(20, 0.0);
  s[3] = r, s[5] = v0;
  return s;
}

// Forces of horizontal load h, vertical load v, moment m (directions fixed).
R sy_forces(double h, double v, double m) { return {0.6 * h, 0.8 * h, -v, 0.8 * m, -0.6 * m, 7.0}; }

// The weighted surfaces of sand (switch 0) by hand: reference capacities,
// rotation ratio and weight. ratio <= 0.01 counts as 0.01.
double sy_sand_weighted(double h, double v, double m, double theta, double v0 = 1.0e7,
                        double r = 5.0) {
  const double h0 = 0.12 * v0, m0 = 0.075 * 2 * r * v0, x = v / v0;
  const double fin = std::hypot(h / h0, m / (0.3 * m0)) - 4 * x * (1 - x);
  const double fout = std::hypot(h / h0, m / m0) - 4 * x * (1 - x);
  const double ktheta = 1.0e7 * std::pow(2 * r, 3) / (3 * 0.7);
  const double thetap = 1.4 * v0 * 2 * r / ktheta;
  const double ratio = std::max(theta / thetap, 0.01);
  const double w = ratio >= 1 ? 1.0 : std::sqrt(1 - (1 - ratio) * (1 - ratio));
  return fin + w * (fout - fin);
}

double sy_gamma(const R& mat, R& st, const R& f, const R& up, int& ierr, R* g = nullptr,
                R* grot = nullptr) {
  double gamma = -99.0;
  R gg(6, -7.0), gr(2, -7.0);
  SPUSEC(g ? 1 : 0, f.data(), mat.data(), st.data(), up.data(), gamma, gg.data(), gr.data(), 0,
         kSyLpu, ierr);
  if (g) *g = gg;
  if (grot) *grot = gr;
  return gamma;
}

TEST(SpudcanYield, SandSwitchOneClosedFormAndLoadLimits) {
  TerminalCapture cap;
  const R mat = sy_sand(1.0);
  R st = sy_state();
  const R up(6, 0.0);
  struct Case {
    double h, v, m;
  };
  const Case cases[] = {{3e5, 4e6, 2e6}, {0.0, 1e7, 0.0}, {1e5, 0.0, 0.0}, {0.0, 2.5e6, 5e6}};
  for (const Case& c : cases) {
    int ierr = 5;
    const double gamma = sy_gamma(mat, st, sy_forces(c.h, c.v, c.m), up, ierr);
    const double expected = std::pow(c.h / (0.135 * 1e7), 1.2) +
                            std::pow(c.m / (0.164 * 5 * 1e7), 1.2) -
                            std::pow(std::sin(kSyPi * c.v / 1e7), 0.84);
    EXPECT_EQ(ierr, 0) << c.v;
    EXPECT_NEAR(gamma, expected, 1e-6) << c.v;
  }
  EXPECT_EQ(cap.take(), "");

  int ierr = 0;
  sy_gamma(mat, st, sy_forces(0, 1.0e7 * (1 + 1e-12), 0), up, ierr);
  EXPECT_EQ(ierr, -1);
  std::string out = cap.take();
  EXPECT_EQ(out.rfind("** ERROR IN SPUGAM **\n"
                      "Vertical force exceeding vertical preload\n"
                      "the preload MUST be larger than the actual load\n"
                      "==> Increase preload or decrease load\n",
                      0),
            0u)
      << out;
  EXPECT_NE(out.find("*** ERROR IN SPUSEC ***\n   Error return from *SPUGAM  \n"),
            std::string::npos)
      << out;

  R g(6, 3.0);
  sy_gamma(mat, st, sy_forces(0, -1.0, 0), up, ierr, &g);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(cap.take(),
            "** ERROR IN SPUGAM **\n"
            "Vertical force in spudcan NEGATIVE \n"
            "spudcan lifted from ground !!  \n"
            "*** ERROR IN SPUSEC ***\n"
            "   Error return from *SPUGAM  \n");
}

TEST(SpudcanYield, SandSwitchOneGradientIsFiniteAtZeroLoadAndMatchesDifferences) {
  const R mat = sy_sand(1.0);
  R st = sy_state();
  const R up(6, 0.0);
  int ierr = 0;
  R g, grot;
  sy_gamma(mat, st, sy_forces(3e5, 0.0, 2e6), up, ierr, &g, &grot);
  EXPECT_EQ(ierr, 0);
  for (double v : g) EXPECT_TRUE(std::isfinite(v));
  EXPECT_GT(g[2], 0.0);
  EXPECT_EQ(grot, R({0.0, 0.0}));

  const R f = sy_forces(3e5, 4e6, 2e6);
  sy_gamma(mat, st, f, up, ierr, &g);
  for (int i = 0; i < 5; ++i) {
    R fp = f, fm = f;
    const double step = 1e-6 * std::max(1.0, std::abs(f[i]));
    fp[i] += step;
    fm[i] -= step;
    const double d = (sy_gamma(mat, st, fp, up, ierr) - sy_gamma(mat, st, fm, up, ierr)) / (2 * step);
    EXPECT_NEAR(g[i], d, 1e-5 * std::abs(d) + 1e-14) << i;
  }
  EXPECT_EQ(g[5], 0.0);
}

TEST(SpudcanYield, WeightedSurfacesWithoutPlasticRotationUseTheFloor) {
  // w = sqrt(1 - 0.99^2) = 0.141 for zero plastic rotation.
  EXPECT_NEAR(std::sqrt(1 - 0.99 * 0.99), 0.141, 1e-3);
  for (double sw : {0.0, 2.0}) {
    const R mat = sy_sand(sw);
    R st = sy_state();
    int ierr = 0;
    const double gamma = sy_gamma(mat, st, sy_forces(3e5, 4e6, 2e6), R(6, 0.0), ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(gamma, sy_sand_weighted(3e5, 4e6, 2e6, 0.0), 1e-6) << sw;
    // Result words: R, 0 for sand, 4v(1-v), its complement, scaled H and M.
    const double x = 0.4, h0 = 0.12e7, m0 = 0.075 * 10 * 1e7;
    EXPECT_EQ(st[8], 5.0);
    EXPECT_EQ(st[9], 0.0);
    EXPECT_NEAR(st[10], 4 * x * (1 - x), 1e-12);
    EXPECT_NEAR(st[11], 1 - 4 * x * (1 - x), 1e-12);
    EXPECT_NEAR(st[12], 3e5 * 0.96 / h0, 1e-6);
    EXPECT_NEAR(st[13], 2e6 * 0.96 / m0, 1e-6);
  }
  // With a plastic rotation the weight grows towards the outer surface.
  const R mat = sy_sand();
  R st = sy_state();
  int ierr = 0;
  const R up = {0, 0, 0, 0.003, 0.004, 0};
  EXPECT_NEAR(sy_gamma(mat, st, sy_forces(3e5, 4e6, 2e6), up, ierr),
              sy_sand_weighted(3e5, 4e6, 2e6, 0.005), 1e-6);
}

TEST(SpudcanYield, WeightedSurfaceGradientsMatchDifferences) {
  struct Case {
    const char* name;
    R mat;
    R f;
  };
  const Case cases[] = {{"sand", sy_sand(), sy_forces(3e5, 4e6, 2e6)},
                        {"clay above half", sy_clay(), sy_forces(3e5, 7e6, 2e6)},
                        {"clay below half", sy_clay(), sy_forces(3e5, 3e6, 2e6)},
                        {"clay with suction", sy_clay(1.0), sy_forces(3e5, 3e6, 2e6)}};
  const R up = {0, 0, 0, 0.003, 0.004, 0};
  for (const Case& c : cases) {
    R st = sy_state();
    int ierr = 0;
    R g, grot;
    sy_gamma(c.mat, st, c.f, up, ierr, &g, &grot);
    ASSERT_EQ(ierr, 0) << c.name;
    for (int i = 0; i < 5; ++i) {
      R fp = c.f, fm = c.f;
      const double step = 1e-6 * std::max(1.0, std::abs(c.f[i]));
      fp[i] += step;
      fm[i] -= step;
      const double d =
          (sy_gamma(c.mat, st, fp, up, ierr) - sy_gamma(c.mat, st, fm, up, ierr)) / (2 * step);
      EXPECT_NEAR(g[i], d, 1e-5 * std::abs(d) + 1e-13) << c.name << " " << i;
    }
    for (int i = 0; i < 2; ++i) {
      R upp = up, upm = up;
      const double step = 1e-7;
      upp[3 + i] += step;
      upm[3 + i] -= step;
      const double d =
          (sy_gamma(c.mat, st, c.f, upp, ierr) - sy_gamma(c.mat, st, c.f, upm, ierr)) / (2 * step);
      EXPECT_NEAR(grot[i], d, 1e-5 * std::abs(d) + 1e-10) << c.name << " rot " << i;
    }
  }
}

TEST(SpudcanYield, RotationGradientAtTheFloorFollowsTheRotationOrTheMomentFlow) {
  // Below the floor a plastic rotation counts as 0.01 theta_p, so along a
  // direction d the function is that of the floor until the rotation
  // passes it: the gradient is the right-hand difference there,
  // (gamma(0.01 theta_p + e) - gamma(0.01 theta_p)) / e along d. With no
  // plastic rotation the direction is that of the moment's flow (the
  // force gradient's moment components); with a small one (below the
  // floor) its own. theta_p = C7 V0 2R / K_theta, K_theta = Gr (2R)^3 /
  // (3 (1 - nu)): sand C7 1.4; clay C7 1.0 and K_theta times the
  // rotational embedment factor 1.43 at D / R = 1 (no backfill).
  const double ktheta = 1.0e7 * 1000.0 / (3 * 0.7);
  const double sand = 1.4 * 1.0e7 * 10.0 / ktheta, clay = 1.0e7 * 10.0 / (1.43 * ktheta);
  struct Case {
    const char* name;
    R mat;
    R f;
    R up;
    double thetap;
  };
  const Case cases[] = {
      {"sand, no rotation", sy_sand(), sy_forces(3e5, 4e6, 2e6), R(6, 0.0), sand},
      {"sand, rotation below the floor", sy_sand(), sy_forces(3e5, 4e6, 2e6),
       {0, 0, 0, 1e-6 * sand, -2e-6 * sand, 0}, sand},
      {"clay above half, no rotation", sy_clay(), sy_forces(3e5, 7e6, 2e6), R(6, 0.0), clay},
      {"clay below half, no rotation", sy_clay(), sy_forces(3e5, 3e6, 2e6), R(6, 0.0), clay}};
  for (const Case& c : cases) {
    const double thetap = c.thetap;
    R st = sy_state();
    int ierr = 0;
    R g, grot;
    sy_gamma(c.mat, st, c.f, c.up, ierr, &g, &grot);
    ASSERT_EQ(ierr, 0) << c.name;
    double d4 = c.up[3], d5 = c.up[4];
    if (d4 == 0.0 && d5 == 0.0) d4 = g[3], d5 = g[4];
    const double n = std::hypot(d4, d5);
    d4 /= n, d5 /= n;
    // The gradient lies along the direction.
    EXPECT_NEAR(grot[0] * d5 - grot[1] * d4, 0.0, 1e-12 * std::hypot(grot[0], grot[1])) << c.name;
    const double floor = 0.01 * thetap, e = 1e-7 * thetap;
    R at = R(6, 0.0), past = R(6, 0.0);
    at[3] = floor * d4, at[4] = floor * d5;
    past[3] = (floor + e) * d4, past[4] = (floor + e) * d5;
    const double slope =
        (sy_gamma(c.mat, st, c.f, past, ierr) - sy_gamma(c.mat, st, c.f, at, ierr)) / e;
    EXPECT_LT(slope, 0.0) << c.name;  // the footing hardens as it turns
    EXPECT_NEAR(grot[0] * d4 + grot[1] * d5, slope, 1e-4 * std::abs(slope)) << c.name;
  }
}

TEST(SpudcanYield, FlowParameterWithinItsRangeOnly) {
  // dgamma/dF3 = -(p2/V0) ((p3 + 1)/p8 v^p3 - (2 - p8)/p8), p2 4, p3 1.
  const double v0 = 1e7, x = 0.4;
  struct Case {
    double c8, p8;
  };
  const Case cases[] = {{2.5, 1.0}, {2.0, 2.0}, {1.5, 1.5}, {0.5, 1.0}};
  for (const Case& c : cases) {
    const R mat = sy_sand(0.0, c.c8);
    R st = sy_state();
    int ierr = 0;
    R g;
    sy_gamma(mat, st, sy_forces(3e5, x * v0, 2e6), R(6, 0.0), ierr, &g);
    EXPECT_NEAR(g[2], -(4 / v0) * (2 / c.p8 * x - (2 - c.p8) / c.p8), 1e-15) << c.c8;
  }
}

TEST(SpudcanYield, ClayChoosesTheLightLoadSurfaceUpToHalfTheCapacity) {
  // Light-load clay by hand (no rotation: weight 0.141): ah = a + 2(1-a)v,
  // am = 4v(1-v) at least 0.05; H0 = su (pi R^2 + 2 Al), M0 = 0.1 2R V0.
  const double v0 = 1e7, r = 5.0, su = 5e4, al = 2.0, alpha = 0.5;
  const auto light = [&](double h, double v, double m) {
    const double x = v / v0, ah = alpha + 2 * (1 - alpha) * x;
    const double am = std::max(4 * x * (1 - x), 0.05);
    const double h0 = su * (kSyPi * r * r + 2 * al), m0 = 0.1 * 2 * r * v0;
    const double fin = std::hypot(h / (ah * h0), m / (am * 0.5 * m0)) - 1;
    const double fout = std::hypot(h / (ah * h0), m / (am * m0)) - 1;
    return fin + std::sqrt(1 - 0.99 * 0.99) * (fout - fin);
  };
  const R mat = sy_clay();
  const R up(6, 0.0);
  for (double v : {0.0, 0.2e7, 0.5e7}) {
    R st = sy_state();
    int ierr = 0;
    EXPECT_NEAR(sy_gamma(mat, st, sy_forces(3e5, v, 2e6), up, ierr), light(3e5, v, 2e6), 1e-6)
        << v;
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(st[9], 0.5 * al / r, 1e-15);
  }
  // At v = 0.5 the gradient is the light-load one: its vertical part follows
  // from the factor ah (the heavy-load form gives 0 there).
  R st = sy_state();
  int ierr = 0;
  R g;
  sy_gamma(mat, st, sy_forces(3e5, 0.5e7, 2e6), up, ierr, &g);
  const double step = 1.0;
  const double d = -(light(3e5, 0.5e7 + step, 2e6) - light(3e5, 0.5e7 - step, 2e6)) / (2 * step);
  EXPECT_NEAR(g[2], d, 1e-6 * std::abs(d));
  EXPECT_GT(std::abs(g[2]), 1e-9);
  // Above half the capacity the heavy-load form (whose inner surface has
  // the vertical term 4 v (1 - v)) takes over.
  sy_gamma(mat, st, sy_forces(3e5, 0.6e7, 2e6), up, ierr, &g);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(g[2], -(4 / v0) * (2 * 0.6 - 1), 1e-15);
}

TEST(SpudcanYield, LightLoadClayGradientRefusesTheHeavyLoad) {
  TerminalCapture cap;
  const R mat = sy_clay();
  R st = sy_state();
  const R f = sy_forces(3e5, 0.6e7, 2e6), up(6, 0.0);
  const double p[8] = {0.5, 4, 1, 1, 4, 1, 1, 1};
  R g(6, 0.0), grot(2, 0.0);
  int err = 0;
  SP3DGA(f.data(), mat.data(), st.data(), up.data(), p, 0, g.data(), grot.data(), kSyLpu, err);
  EXPECT_EQ(err, -1);
  EXPECT_EQ(cap.take(),
            "** ERROR IN SP3GAM **\n"
            "Vertical force exceeding 0.5* vertical preload\n"
            "SP2GAM should be used \n");
  err = 0;
  EXPECT_EQ(SP3GAM(f.data(), mat.data(), st.data(), up.data(), p, 0, kSyLpu, err), 0.0);
  EXPECT_EQ(err, -1);
  EXPECT_NE(cap.take().find("** ERROR IN SP3GAM **\nVertical force exceeding vertical preload\n"),
            std::string::npos);
}

TEST(SpudcanYield, OtherMaterialTypesGiveZero) {
  R mat = sy_sand();
  mat[49] = 3;
  R st = sy_state();
  int ierr = 4;
  EXPECT_EQ(sy_gamma(mat, st, sy_forces(3e5, 2e7, 2e6), R(6, 0.0), ierr), 0.0);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
