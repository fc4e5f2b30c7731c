// Linear and second-order engines of the measured-surface simulation:
// series against linear wave theory computed here, the treatment of points
// above the still-water level and the surface, stretching at the surface,
// the finite/deep-water borders, and the refusal of illegal codes.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "loads/waves/simulation/linear_engines.h"
#include "loads/waves/simulation/second_order_engine.h"
#include "support/print_file.h"

namespace zanto {
namespace {

// Two components with their series buffers.
struct Sea {
  int n = 2, np = 6;
  float h = 30.0f, dt = 0.7f;
  std::vector<float> a{1.2f, 0.5f}, om{0.6f, 0.9f}, phi{0.3f, 1.1f}, k{0.05f, 0.09f};
  std::vector<float> cs{0.8f, 1.0f}, sn{0.6f, 0.0f}, f{0.62f, 0.95f};
  std::vector<float> b = std::vector<float>(2), r = std::vector<float>(6, -9.0f);
  std::vector<float> e = std::vector<float>(6, 10.0f);
  int status = 99;
  void airy(int code, int ik, int ic, float z) {
    SSAIRY(code, ik, ic, np, n, h, dt, z, a.data(), r.data(), om.data(), phi.data(), k.data(),
           cs.data(), sn.data(), b.data(), e.data(), kUnitPrint, status, f.data());
  }
  void stretched(int code, int ik, int ic, float z) {
    SSWHCH(code, ik, ic, np, n, h, dt, z, a.data(), r.data(), om.data(), phi.data(), k.data(),
           cs.data(), sn.data(), b.data(), e.data(), kUnitPrint, status, f.data());
  }
  // Linear theory: u, v, w, ax, ay, az at level zl with depth function over
  // sinh(k d), the level s measured from the bed.
  double theory(int sel, int j, double s, double d) const {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      const double th = om[i] * (j * dt) + phi[i];
      const double ch = std::cosh(k[i] * s) / std::sinh(k[i] * d);
      const double sh = std::sinh(k[i] * s) / std::sinh(k[i] * d);
      const double ff = f[i];
      switch (sel) {
        case 2: sum += a[i] * ff * cs[i] * ch * std::sin(th); break;
        case 3: sum += a[i] * ff * sn[i] * ch * std::sin(th); break;
        case 4: sum += a[i] * ff * sh * std::cos(th); break;
        case 5: sum += a[i] * ff * ff * cs[i] * ch * std::cos(th); break;
        case 6: sum += a[i] * ff * ff * sn[i] * ch * std::cos(th); break;
        case 7: sum -= a[i] * ff * ff * sh * std::sin(th); break;
        default: sum += a[i] * std::sin(th); break;
      }
    }
    return sum;
  }
};

TEST(WaveSimLinearEngine, EverySeriesFollowsLinearTheory) {
  struct Case {
    int ik, ic, sel;
  };
  const Case cases[] = {{1, 7, 1}, {2, 1, 2}, {2, 2, 3}, {2, 3, 4}, {3, 1, 5}, {3, 2, 6}, {3, 3, 7}};
  for (const int code : {1, 2, 3}) {
    for (const Case& c : cases) {
      Sea sea;
      sea.airy(code, c.ik, c.ic, -4.0f);
      EXPECT_EQ(sea.status, 0);
      for (int j = 0; j < sea.np; ++j) {
        EXPECT_NEAR(sea.r[j], sea.theory(c.sel, j, 26.0, 30.0), 2e-5) << code << " " << c.sel;
      }
    }
  }
}

TEST(WaveSimLinearEngine, PointsAboveTheStillWaterLevel) {
  Sea sea;
  // Surface above 2 m at instants 1, 3, 5 (0-based 0, 2, 4), below elsewhere.
  sea.e = {2.5f, 1.0f, 2.0f, -1.0f, 3.0f, 1.9f};
  // Code 3: the still-water-level values where the point is wet.
  sea.airy(3, 2, 1, 2.0f);
  for (int j = 0; j < sea.np; ++j) {
    const double want = sea.e[j] >= 2.0f ? sea.theory(2, j, 30.0, 30.0) : 0.0;
    EXPECT_NEAR(sea.r[j], want, 2e-5) << j;
  }
  // Code 2: the finite-depth functions as they stand at +2 m (above 1).
  sea.airy(2, 2, 1, 2.0f);
  EXPECT_GT(std::cosh(0.05 * 32) / std::sinh(0.05 * 30), 1.0);
  for (int j = 0; j < sea.np; ++j) {
    const double want = sea.e[j] >= 2.0f ? sea.theory(2, j, 32.0, 30.0) : 0.0;
    EXPECT_NEAR(sea.r[j], want, 2e-5) << j;
  }
  // The elevation is never cut.
  sea.airy(3, 1, 1, 2.0f);
  for (int j = 0; j < sea.np; ++j) EXPECT_NEAR(sea.r[j], sea.theory(1, j, 0, 1), 2e-5);
  // Code 1 refuses the point and leaves R as it was; at z = 0 it computes
  // without looking at the surface.
  std::fill(sea.r.begin(), sea.r.end(), -9.0f);
  sea.airy(1, 2, 1, 0.5f);
  EXPECT_EQ(sea.status, 1);
  EXPECT_EQ(sea.r, std::vector<float>(6, -9.0f));
  sea.e.assign(6, -5.0f);
  sea.airy(1, 2, 1, 0.0f);
  EXPECT_EQ(sea.status, 0);
  EXPECT_NEAR(sea.r[1], sea.theory(2, 1, 30.0, 30.0), 2e-5);
  // No components: zeros.
  sea.n = 0;
  sea.airy(2, 3, 3, -1.0f);
  EXPECT_EQ(sea.r, std::vector<float>(6, 0.0f));
}

TEST(WaveSimLinearEngine, IllegalCodesAreRefused) {
  TemporaryPrintFile print("wsengines");
  Sea sea;
  sea.airy(4, 2, 1, -1.0f);
  EXPECT_EQ(sea.status, -1);
  EXPECT_EQ(print.text(), "\n ERROR FROM SUBROUTINE SSAIRY\n ILLEGAL IEXCOD :     4\n\n");
  sea.stretched(3, 2, 1, -1.0f);
  EXPECT_EQ(sea.status, -1);
  EXPECT_EQ(print.text(), "\n ERROR FORM SUBROUTINE SSWHCH \n ILLEGAL IEXCOD :     3\n\n");
}

TEST(WaveSimStretchedEngine, StretchingAtTheSurfaceAndWithACalmSurface) {
  // With the surface at 0 everywhere the stretched codes are the plain engine.
  for (const int code : {4, 5, 15}) {
    for (const int sel : {2, 4, 7}) {
      const int ik = sel <= 4 ? 2 : 3;
      const int ic = sel == 2 ? 1 : 3;
      Sea plain, str;
      plain.e.assign(6, 0.0f);
      str.e.assign(6, 0.0f);
      plain.airy(2, ik, ic, -3.0f);
      str.stretched(code, ik, ic, -3.0f);
      EXPECT_EQ(str.status, 0);
      for (int j = 0; j < 6; ++j) EXPECT_NEAR(str.r[j], plain.r[j], 2e-5) << code << " " << sel;
    }
  }
  // At the surface (z = eta = 1.5): codes 4 and 5 take s = h, so
  // u = sum B coth(Kh) sin(theta); code 15 takes s = d = h + eta.
  for (const int code : {4, 5, 15}) {
    Sea sea;
    sea.e.assign(6, 1.5f);
    sea.stretched(code, 2, 1, 1.5f);
    const double s = code == 15 ? 31.5 : 30.0;
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(sea.r[j], sea.theory(2, j, s, s), 2e-5) << code;
  }
  // Under a trough the still-water level is dry; the elevation is uncut.
  Sea sea;
  sea.e.assign(6, -0.5f);
  sea.stretched(4, 3, 1, 0.0f);
  EXPECT_EQ(sea.r, std::vector<float>(6, 0.0f));
  sea.stretched(4, 1, 3, 0.0f);
  for (int j = 0; j < 6; ++j) EXPECT_NEAR(sea.r[j], sea.theory(1, j, 0, 1), 2e-5);
  // A deep component (K h > 35) has the factor exp(K (z - eta)), 1 at the surface.
  Sea deep;
  deep.n = 1;
  deep.k = {2.0f};
  deep.e.assign(6, 0.8f);
  deep.stretched(15, 2, 3, 0.8f);
  for (int j = 0; j < 6; ++j) {
    EXPECT_NEAR(deep.r[j], 1.2 * 0.62 * std::cos(0.6 * j * 0.7 + 0.3), 2e-5) << j;
  }
}

TEST(WaveSimSecondOrder, FiniteAndDeepWaterBorder) {
  // Vertical acceleration at z = eta1 = 0, theta = 0, Q = a sigma^2:
  // finite depth (kh = 19) P ka S2/Sd^2 - 4 P ka (4 E4 S4 + 2 E8 S2) -> 2 Q ka,
  // since S2/Sd^2 -> 2, 4 E4 S4 -> -2, 2 E8 S2 -> 1.5; deep water 0.5 Q ka + Q ka.
  const float h = 100.0f, a = 1.5f, sig = 0.9f;
  float o1 = 0, o2 = 0;
  Sim_SecOrdComp(3, 0.0f, 0.0f, 0.19f, h, a, 0.0f, sig, o1, o2, 3);
  const double q = a * sig * sig;
  EXPECT_NEAR(o1, -q, 1e-5);
  EXPECT_NEAR(o2, 2 * q * 0.19 * a, 1e-4);
  Sim_SecOrdComp(3, 0.0f, 0.0f, 0.1901f, h, a, 0.0f, sig, o1, o2, 3);
  EXPECT_NEAR(o2, 1.5 * q * 0.1901 * a, 1e-4);
  // Deep water: no second-order elevation.
  Sim_SecOrdComp(1, 0.4f, 0.0f, 0.1901f, h, a, 0.0f, sig, o1, o2, 1);
  EXPECT_NEAR(o1, a * std::cos(0.4), 1e-6);
  EXPECT_EQ(o2, 0.0f);
  // Another M leaves the results alone.
  o1 = 7.0f;
  o2 = 8.0f;
  Sim_SecOrdComp(4, 0.4f, 0.0f, 0.1f, h, a, 0.0f, sig, o1, o2, 1);
  EXPECT_EQ(o1, 7.0f);
  EXPECT_EQ(o2, 8.0f);
}

TEST(WaveSimSecondOrder, AtTheSeaBed) {
  // z = -h: the vertical parts vanish; u1 = a sigma cos(theta)/sinh(k(h + eta1)).
  const float h = 20.0f, k = 0.1f, a = 1.0f, sig = 0.8f, eta1 = 0.5f, th = 0.7f;
  for (const int m : {2, 3}) {
    float o1 = 9, o2 = 9;
    Sim_SecOrdComp(m, th, -h, k, h, a, eta1, sig, o1, o2, 3);
    EXPECT_NEAR(o1, 0.0f, 1e-7) << m;
    EXPECT_NEAR(o2, 0.0f, 1e-7) << m;
  }
  float o1 = 0, o2 = 0;
  Sim_SecOrdComp(2, th, -h, k, h, a, eta1, sig, o1, o2, 1);
  EXPECT_NEAR(o1, a * sig * std::cos(th) / std::sinh(k * (h + eta1)), 1e-6);
}

TEST(WaveSimSecondOrder, SeriesCutsKinematicsAboveTheSurfaceOnly) {
  Sea sea;
  std::vector<float> e1(6), e2 = {1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f};
  int status = 0;
  // First-order elevation: sum A cos(1.57079 - (OM t + PHI)), about A sin(OM t + PHI).
  Sim_SecOrdSeries(2, 1, 6, 2, sea.h, sea.dt, 0.0f, sea.a.data(), sea.r.data(), sea.om.data(),
                   sea.phi.data(), sea.k.data(), sea.cs.data(), sea.sn.data(), e1.data(), e2.data(),
                   kUnitPrint, status, sea.f.data());
  for (int j = 0; j < 6; ++j) {
    EXPECT_NEAR(e1[j], sea.theory(1, j, 0, 1), 2e-5) << j;
    if (j % 2) {
      EXPECT_EQ(sea.r[j], 0.0f) << j;
    }
  }
  // A wet instant: the sum over components of (o1 + o2) times the direction cosine.
  double want = 0;
  for (int i = 0; i < 2; ++i) {
    float o1 = 0, o2 = 0;
    const float th = 1.57079f - sea.phi[i];
    Sim_SecOrdComp(2, th, 0.0f, sea.k[i], sea.h, sea.a[i], e1[0], sea.f[i], o1, o2, 1);
    want += (o1 + o2) * sea.cs[i];
  }
  EXPECT_NEAR(sea.r[0], want, 1e-5);
  // The elevation is never cut.
  Sim_SecOrdSeries(1, 3, 6, 2, sea.h, sea.dt, 5.0f, sea.a.data(), sea.r.data(), sea.om.data(),
                   sea.phi.data(), sea.k.data(), sea.cs.data(), sea.sn.data(), e1.data(), e2.data(),
                   kUnitPrint, status, sea.f.data());
  for (int j = 0; j < 6; ++j) EXPECT_NE(sea.r[j], 0.0f) << j;
}

}  // namespace
}  // namespace zanto
