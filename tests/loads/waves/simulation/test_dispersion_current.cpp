// Wave numbers with and without current against the dispersion relation
// solved in the test, the equivalent current of profiles against numerical
// quadrature, and the refusal of a current that stops the wave.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "loads/waves/simulation/dispersion_current.h"
#include "support/print_file.h"

namespace zanto {
namespace {

// (w - k U)^2 = g k tanh(kh), solved by bisection in double.
double reference_k(double w, double h, double uc) {
  auto f = [&](double k) { return (w - k * uc) * (w - k * uc) - 9.81 * k * std::tanh(k * h); };
  // The first root from k = 0 up (the one with w - kU > 0).
  double lo = 1e-9, hi = lo;
  while (f(hi) > 0) {
    lo = hi;
    hi += 1e-3;
  }
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (f(lo) * f(mid) <= 0 ? hi : lo) = mid;
  }
  return 0.5 * (lo + hi);
}

// (2k/sinh 2kh) * integral of u(z) cosh(2k(z + h)) from -h to 0, Simpson.
template <class Profile>
double reference_current(Profile prof, double h, double k) {
  const int n = 2000;
  const double dz = h / n;
  double sum = 0;
  for (int i = 0; i <= n; ++i) {
    const double z = -h + i * dz;
    const double wgt = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    sum += wgt * prof(z) * std::cosh(2 * k * (z + h));
  }
  return 2 * k / std::sinh(2 * k * h) * sum * dz / 3;
}

TEST(WaveSimDispersion, PlainRelationInDeepAndShallowWater) {
  struct Case {
    float w, h;
  };
  const Case cases[] = {{1.0f, 100.0f}, {0.5f, 5.0f}, {2.0f, 30.0f}, {0.2f, 400.0f}};
  for (const Case& c : cases) {
    for (const int icur : {0, 1}) {
      float k = 0, u = -1;
      int ierr = 1;
      // With ICUR 1 and NCUR below 2 there is no segment: the same relation.
      const float cur[] = {0.0f, 2.0f, 0.0f};
      Sim_WaveNumber(c.w, c.h, k, icur, cur, 1, u, ierr);
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(u, 0.0f);
      EXPECT_NEAR(k, reference_k(c.w, c.h, 0.0), 1e-4 * k) << c.w << " " << c.h;
    }
  }
  float k = 0, u = 0;
  int ierr = 0;
  Sim_WaveNumber(1.0f, 100.0f, k, 0, nullptr, 0, u, ierr);
  EXPECT_NEAR(k, 0.1019, 1e-4);
}

TEST(WaveSimDispersion, UniformCurrentShiftsTheFrequency) {
  // One segment without shear (Omega 0): sigma = w - k U.
  for (const float uc : {1.5f, -0.8f}) {
    const float cur[] = {0.0f, uc, 0.0f, -60.0f, uc, 0.0f};
    float k = 0, u = 0;
    int ierr = 0;
    Sim_WaveNumber(0.8f, 60.0f, k, 1, cur, 2, u, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(u, uc, 1e-6);
    EXPECT_NEAR(k, reference_k(0.8, 60.0, uc), 1e-4 * k) << uc;
    // The same current as a profile of three points (no shear branch).
    const float prof[] = {0.0f, uc, 0.0f, -30.0f, uc, 0.0f, -60.0f, uc, 0.0f};
    float k3 = 0, u3 = 0;
    Sim_WaveNumber(0.8f, 60.0f, k3, 1, prof, 3, u3, ierr);
    EXPECT_NEAR(u3, uc, 1e-4);
    EXPECT_NEAR(k3, k, 1e-3 * k);
  }
  // The array form: wave numbers first, frequencies second.
  const float om[] = {0.5f, 1.0f};
  float ks[2], us[2];
  int ierr = 1;
  Sim_WaveNumbers(ks, om, 2, 100.0f, 0, nullptr, 0, us, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(ks[1], reference_k(1.0, 100.0, 0.0), 1e-4);
}

TEST(WaveSimDispersion, EquivalentCurrentOfProfiles) {
  const float h = 50.0f;
  // Linear profile U = 1 + 0.02 z from the surface to the bed, in finite depth.
  {
    const float cur[] = {0.0f, 1.0f, 0.02f, -50.0f, 0.0f, 0.0f};
    const float k = 0.05f;
    float u = 0;
    Sim_EffCurrent(cur, 2, h, k, u);
    EXPECT_NEAR(u, reference_current([](double z) { return 1.0 + 0.02 * z; }, h, k), 1e-4);
  }
  // A segment above the still-water level adds nothing; one reaching below
  // the bed is cut at -h; a segment starting above the surface counts from 0
  // with the speed it has there.
  {
    const float cur[] = {5.0f, 9.0f, 0.0f, 1.0f, 0.5f, 0.1f, -80.0f, 0.0f, 0.0f};
    const float k = 0.03f;
    float u = 0;
    Sim_EffCurrent(cur, 3, h, k, u);
    EXPECT_NEAR(u, reference_current([](double z) { return 0.4 + 0.1 * z; }, h, k), 1e-4);
  }
  // Two segments whose second starts below the surface: U = 1 + 0.02 z from
  // 0 to -20 m, then U = 0.6 + 0.01 (z + 20) down to the bed; the speed of a
  // point is the speed at the top of its segment. By hand, with K = 2k = 0.1
  // and the primitive of (u + s (z - za)) cosh(K(z + h)),
  // (u + s (z - za)) sinh(K(z + h))/K - s cosh(K(z + h))/K^2, summed over the
  // two segments and multiplied by K/sinh(Kh): 0.81490 (reading the speed as
  // that at z = 0 gave 0.78790).
  {
    const float cur[] = {0.0f, 1.0f, 0.02f, -20.0f, 0.6f, 0.01f, -50.0f, 0.3f, 0.0f};
    const float k = 0.05f;
    float u = 0;
    Sim_EffCurrent(cur, 3, h, k, u);
    EXPECT_NEAR(u, 0.81490, 1e-4);
    auto prof = [](double z) { return z > -20.0 ? 1.0 + 0.02 * z : 0.6 + 0.01 * (z + 20.0); };
    EXPECT_NEAR(u, reference_current(prof, h, k), 1e-4);
    // The same profile in deep water (2kh >= 35): the exponential forms.
    const float kd = 0.4f;
    float ud = 0;
    Sim_EffCurrent(cur, 3, h, kd, ud);
    EXPECT_NEAR(ud, reference_current(prof, h, kd), 1e-4);
  }
  // 2kh across 35: the exponential forms continue the hyperbolic ones.
  {
    const float cur[] = {0.0f, 1.0f, 0.05f, -50.0f, 0.0f, 0.0f};
    float below = 0, at = 0;
    Sim_EffCurrent(cur, 2, h, 34.99f / (2 * h), below);
    Sim_EffCurrent(cur, 2, h, 35.0f / (2 * h), at);
    EXPECT_NEAR(at, below, 1e-3);
    EXPECT_NEAR(at, reference_current([](double z) { return 1.0 + 0.05 * z; }, h, 0.35), 1e-3);
  }
  // Fewer than two points: no current.
  float u = 7;
  Sim_EffCurrent(nullptr, 1, h, 0.1f, u);
  EXPECT_EQ(u, 0.0f);
}

TEST(WaveSimDispersion, ACurrentThatStopsTheWaveIsRefused) {
  TemporaryPrintFile print("wsdisp");
  // 5 m/s against a 2 rad/s wave: (w - kU)^2 = g k tanh(kh) has no root.
  const float cur[] = {0.0f, -5.0f, 0.0f, -40.0f, -5.0f, 0.0f, -41.0f, -5.0f, 0.0f};
  float k = 1, u = 1;
  int ierr = 0;
  Sim_WaveNumber(2.0f, 40.0f, k, 1, cur, 3, u, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(k, 0.0f);
  const std::string text = print.text();
  EXPECT_NE(text.find("*** ERROR IN Sim_WaveNumber ***"), std::string::npos) << text;
  float ks[2] = {9, 9}, us[2];
  const float om[] = {2.0f, 0.5f};
  Sim_WaveNumbers(ks, om, 2, 40.0f, 1, cur, 3, us, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(ks[1], 9.0f);
}

}  // namespace
}  // namespace zanto
