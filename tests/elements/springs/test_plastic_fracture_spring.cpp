// Spring model 9, the plastic spring with fracture: initiation and its
// refusals, the default interaction function, the axial plastic update
// against its closed form, fracture past the middle of a softening branch,
// the step-by-step decay after fracture and the direction factors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/springs/fracture_spring_kernel.h"
#include "elements/springs/plastic_fracture_spring.h"
#include "elements/springs/spring_models.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kPlasticTestMx = 30;
constexpr int kPlasticTestLpu = kUnitTerminalOut;

// Curve values p1..p5 of each component: k0 = p2 / p1 = 10000, F1 = 100,
// Fmax = 150 at 0.05, zero force at 0.2; fracture starts beyond 0.125.
constexpr double kPlasticTestCurve[5] = {0.01, 100.0, 0.05, 150.0, 0.2};

struct PlasticSpringModel {
  std::vector<double> tmapa = std::vector<double>(kPlasticTestMx, 0.0);
  std::vector<std::int32_t> melmat{1}, melex{901}, mfract{0};
  std::vector<std::int32_t> maux{0, 0, 0, 0};
  std::vector<double> taux{0, 0, 0, 0};
  std::vector<double> hist = std::vector<double>(453, 0.0);
  std::vector<double> relpa = std::vector<double>(13, 0.0);
  explicit PlasticSpringModel(double ko = 1000.0) {
    tmapa[0] = 3, tmapa[1] = ko;
    const int dofs[3] = {1, 5, 6};
    for (int i = 0; i < 3; ++i) {
      tmapa[2 + 6 * i] = dofs[i];
      for (int p = 0; p < 5; ++p) tmapa[3 + 6 * i + p] = kPlasticTestCurve[p];
    }
  }
  int init(int hl = 453) {
    int ierr = 0;
    Spring90(1, hist.data(), hl, tmapa.data(), kPlasticTestMx, melmat.data(), maux.data(),
             taux.data(), 4, kPlasticTestLpu, ierr);
    return ierr;
  }
  std::vector<double> update(std::vector<double> u, int step, int& ev) {
    int ierr = 0;
    Spring92(1, hist.data(), u.data(), relpa.data(), melex.data(), step, ev, kPlasticTestLpu,
             ierr);
    EXPECT_EQ(ierr, 0);
    return std::vector<double>(hist.begin() + 217, hist.begin() + 223);
  }
  std::vector<double> tangent() {
    std::vector<double> k(36, -1.0);
    int ierr = 0;
    spring91(1, hist.data(), k.data(), relpa.data(), kPlasticTestLpu, ierr);
    EXPECT_EQ(ierr, 0);
    return k;
  }
  void commit() {
    int ierr = 0;
    Spring93(1, hist.data(), relpa.data(), melex.data(), mfract.data(), kPlasticTestLpu, ierr);
    EXPECT_EQ(ierr, 0);
  }
};

using PlasticFractureSpring = TerminalTest;

TEST_F(PlasticFractureSpring, InitiationFillsTheRecordFromTheCurveValues) {
  PlasticSpringModel m;
  ASSERT_EQ(m.init(), 0);
  const double head[] = {453, 13,  63,  138, 213, 218, 224, 424, 430, 442, 448, 454, 25, 3,
                         1,   5,   6,   0,   0,   0,   2,   3,   4,   0,   0,   0,   1000, 4};
  for (int w = 1; w <= 28; ++w) EXPECT_EQ(m.hist[w - 1], head[w - 1]) << w;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(m.hist[28 + i], 10000.0, 1e-9);
    EXPECT_EQ(m.hist[34 + i], 100.0);
    EXPECT_EQ(m.hist[40 + i], 150.0);
    EXPECT_NEAR(m.hist[46 + i], 0.125, 1e-15);
    // (p1, 1), (p3, p4/p2), (p5, 0), (p5 + 1, 0) less the elastic part.
    const double want[8] = {0.0, 1.0, 0.05 - 0.015, 1.5, 0.2, 0.0, 1.2, 0.0};
    for (int q = 0; q < 8; ++q) EXPECT_NEAR(m.hist[223 + 8 * i + q], want[q], 1e-12) << i << q;
  }
  const double alpha[5] = {1, 0, 2, 2, 1};
  for (int a = 0; a < 5; ++a) EXPECT_EQ(m.hist[212 + a], alpha[a]);
  EXPECT_EQ(m.hist[52], 0.0);  // direction factors all 1
  for (int q = 0; q < 12; ++q) EXPECT_EQ(m.hist[429 + q], 1.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(PlasticFractureSpring, InitiationRefusals) {
  struct Case {
    const char* name;
    int word;
    double value;
    int hl;
    std::string detail;
  };
  const Case cases[] = {
      {"two components", 1, 2.0, 453, "     *** Illegal Dof             :   2\n"},
      {"dofs 1 5 4", 15, 4.0, 453, "     *** Illegal Dofs            :   1   5   4\n"},
      {"history length", 1, 3.0, 452, ""},
  };
  for (const Case& c : cases) {
    PlasticSpringModel m;
    m.tmapa[c.word - 1] = c.value;
    EXPECT_EQ(m.init(c.hl), -1) << c.name;
    EXPECT_EQ(printed(), "\n     *** Error in Spring90 ***\n\n" + c.detail) << c.name;
  }
}

TEST_F(PlasticFractureSpring, DefaultExponentsInteractLinearlyInFxAndQuadraticallyInMoments) {
  const double alpha[5] = {1, 0, 2, 2, 1};
  const double f1[3] = {100.0, 200.0, 300.0};
  const double fy[3] = {1.5, 1.0, 2.0};
  const double c[3] = {150.0, 200.0, 600.0};  // the capacities F1 Fy
  struct Case {
    double n[3];
    double f;
  };
  const Case cases[] = {
      {{1.0, 0.0, 0.0}, 0.0},   {{-1.0, 0.0, 0.0}, 0.0},  {{0.0, 1.0, 0.0}, 0.0},
      {{0.0, 0.0, -1.0}, 0.0},  {{0.5, 0.5, 0.0}, -0.25}, {{0.0, 0.6, 0.8}, 0.0},
      {{10.0, 0.0, 0.0}, 4.900000095367432 - 1.0},
  };
  for (const Case& k : cases) {
    const double f[3] = {k.n[0] * c[0], k.n[1] * c[1], k.n[2] * c[2]};
    double yield = 0, g[3] = {}, gg[3] = {};
    int st = 0;
    Spring9_Gam(1, 3, f, alpha, f1, fy, yield, g, gg, kPlasticTestLpu, st);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(yield, k.f, 1e-12) << k.n[0] << " " << k.n[1] << " " << k.n[2];
  }
}

TEST_F(PlasticFractureSpring, AxialPlasticUpdateAndTangentFollowTheHardeningBranch) {
  PlasticSpringModel m;
  ASSERT_EQ(m.init(), 0);
  // On the hardening branch F = F1 (1 + s up), s = 0.5 / 0.035, and
  // F = k0 (d - up).
  const double k0 = 10000.0, f1 = 100.0, s = 0.5 / 0.035, d = 0.02;
  const double up = (k0 * d - f1) / (k0 + f1 * s);
  int ev = -9;
  std::vector<double> f = m.update({d, 0.1, 0.2, 0.3, 0, 0}, 0, ev);
  EXPECT_NEAR(f[0], k0 * (d - up), 1e-6);
  EXPECT_NEAR(f[1], 100.0, 1e-12);
  EXPECT_NEAR(f[3], 300.0, 1e-12);
  EXPECT_EQ(f[4], 0.0);
  EXPECT_EQ(ev, 5);
  m.commit();
  EXPECT_NEAR(m.relpa[7], 1.0, 1e-9);  // on the surface: f + 1
  const std::vector<double> k = m.tangent();
  EXPECT_NEAR(k[0], k0 * f1 * s / (k0 + f1 * s), 1e-3);
  EXPECT_NEAR(k[28], k0, 1e-9);  // My elastic: no coupling enters
  EXPECT_EQ(k[7], 1000.0);
  EXPECT_EQ(k[4 * 6], 0.0);
}

TEST_F(PlasticFractureSpring, DisplacementPastTheSofteningMiddleFracturesAndForcesDecay) {
  PlasticSpringModel m;
  ASSERT_EQ(m.init(), 0);
  int ev = 0;
  m.update({0.005, 0, 0, 0, 0.002, 0}, 0, ev);
  m.commit();
  m.tangent();  // the tangent kept for after the fracture
  const std::vector<double> u = {0.13, 0.01, 0.02, 0.03, 0.002, 0.0};
  std::vector<double> f = m.update(u, 1, ev);
  EXPECT_EQ(printed(),
            "\n     Fracture Procedure started for elem:       901\n"
            "     Failure code                       :         2\n\n");
  EXPECT_EQ(ev, 0);
  EXPECT_NEAR(f[0], 50.0, 1e-12);  // the committed component forces
  EXPECT_NEAR(f[4], 20.0, 1e-12);
  EXPECT_NEAR(f[1], 10.0, 1e-12);  // kO u
  EXPECT_EQ(m.hist[138], 1.0);     // committed fracture flag
  m.commit();
  // The fracturing update keeps the yield value of the last completed one.
  EXPECT_NEAR(m.relpa[7], 0.5 + 0.2 * 0.2, 1e-9);

  // Each converged step: the component forces times 0.9 down to 0.001 of
  // their fracture values, then the linear springs times 0.9 down to 0.01.
  double b = 1.0, a = 1.0;
  for (int step = 1; step <= 120; ++step) {
    f = m.update(u, step + 1, ev);
    b *= 0.9;
    if (b < 0.001) {
      b = 0.001;
      a = std::max(0.9 * a, 0.01);
    }
    ASSERT_NEAR(f[0], 50.0 * b, 1e-9) << step;
    ASSERT_NEAR(f[4], 20.0 * b, 1e-9) << step;
    ASSERT_NEAR(f[1], a * 1000.0 * 0.01, 1e-12) << step;
    if (step == 2) {
      EXPECT_NEAR(f[0], 50.0 * 0.81, 1e-9);
    }
    m.commit();
    const std::vector<double> k = m.tangent();
    ASSERT_NEAR(k[7], a * 1000.0, 1e-9) << step;
    ASSERT_NEAR(k[0], b * 10000.0, 1e-6) << step;
  }
  EXPECT_NEAR(f[0], 0.05, 1e-12);
  EXPECT_NEAR(f[1], 0.01 * 1000.0 * 0.01, 1e-12);
  EXPECT_EQ(printed(), "");
}

TEST_F(PlasticFractureSpring, NegativeDirectionFactorActsFromTheNextStep) {
  PlasticSpringModel m;
  // Positions 1..3 used: the code 11 (dof 1, negative force) with 0.5.
  m.maux = {3, 1, 11, 0};
  m.taux = {0, 0, 0.5, 0};
  ASSERT_EQ(m.init(), 0);
  EXPECT_EQ(m.hist[52], 1.0);
  EXPECT_EQ(m.hist[429], 0.5);
  int ev = 0;
  std::vector<double> f = m.update({-0.005, 0, 0, 0, 0, 0}, 0, ev);
  EXPECT_NEAR(f[0], -50.0, 1e-12);  // base k0 in the step itself
  m.commit();
  EXPECT_NEAR(m.hist[34], 50.0, 1e-12);   // F1
  EXPECT_NEAR(m.hist[40], 75.0, 1e-12);   // Fmax
  EXPECT_NEAR(m.hist[28], 5000.0, 1e-9);  // k0
  EXPECT_NEAR(m.hist[35], 100.0, 1e-12);  // My unchanged
  EXPECT_NEAR(m.hist[423], 100.0, 1e-12);  // base kept
  // A positive force selects factor 1 again.
  f = m.update({0.006, 0, 0, 0, 0, 0}, 1, ev);
  EXPECT_NEAR(f[0], 5.0, 1e-9);
  m.commit();
  EXPECT_NEAR(m.hist[34], 100.0, 1e-12);
}

TEST_F(PlasticFractureSpring, VanishingPlasticModulusKeepsTheElasticTangent) {
  // One component on its surface with the normalised slope -k0 / F1.
  const double alpha[5] = {1, 0, 0, 0, 0};
  const double curve[] = {0.0, 1.0, 0.05, 0.5};
  const double k[1] = {100.0}, f[1] = {10.0}, up[1] = {0.0}, f1[1] = {10.0};
  double kt[1] = {0.0}, yield = 0.0;
  int st = 0;
  Spring9_STF(1, 1, alpha, k, f, up, kt, f1, 2, curve, yield, kPlasticTestLpu, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(kt[0], 100.0);
}

TEST_F(PlasticFractureSpring, FractureRoutinesRefuseAnUnfracturedRecord) {
  PlasticSpringModel m;
  ASSERT_EQ(m.init(), 0);
  double k[36] = {}, f[6] = {}, disp[6] = {};
  int st = 0;
  Spring91_frac(25, m.hist.data() + 62, m.hist.data() + 137, 3, m.hist.data() + 14,
                m.hist.data() + 20, 1000.0, k, kPlasticTestLpu, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(printed(), "\n     **** ERROR IN ROUTINE - Spring91_frac\n");
  st = 0;
  Spring92_frac(901, 0, 0, 25, disp, 3, m.hist.data() + 14, m.hist.data() + 20,
                m.hist.data() + 62, m.hist.data() + 137, f, 1000.0, kPlasticTestLpu, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(printed(), "\n     **** ERROR IN ROUTINE - Spring92_frac\n");
}

}  // namespace
}  // namespace zanto
