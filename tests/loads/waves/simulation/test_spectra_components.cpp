// Spectra and random components of the wave simulation: the generator's
// sequence, spectral densities against their closed forms (peak values and
// zeroth moments), the gamma function, amplitudes, and spreading directions.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "loads/waves/simulation/spectra_components.h"
#include "support/print_file.h"

namespace zanto {
namespace {

// Zeroth moment of a density on a fine grid (trapezoidal rule, in double).
double zeroth_moment(int its, const std::vector<float>& auxs) {
  const int m = 20000;
  std::vector<float> om(m), s(m);
  for (int i = 0; i < m; ++i) om[i] = 0.05f + 0.0005f * static_cast<float>(i);
  Sim_Spectrum(s.data(), om.data(), m, its, auxs.data(), nullptr, nullptr, 0);
  double sum = 0.0;
  for (int i = 1; i < m; ++i) sum += 0.5 * (s[i] + s[i - 1]) * (om[i] - om[i - 1]);
  return sum;
}

TEST(WaveSimRandom, SequenceWrapsAndClearsTheSignBit) {
  std::int32_t seed = 1;
  const double u = Sim_Random(seed);
  EXPECT_EQ(seed, 1297131554);  // 843314861 + 453816693
  EXPECT_NEAR(u, 0.60402, 1e-5);
  // 3 * 843314861 + 453816693 = 2983761276 >= 2^31: the sign bit goes,
  // leaving 2983761276 - 2147483648.
  seed = 3;
  Sim_Random(seed);
  EXPECT_EQ(seed, 836277628);
  // A wrap-around of the multiplication: (-1)*843314861 + 453816693 < 0 as a
  // 32-bit value, 2^32 - 389498168 = 3905469128, less 2^31.
  seed = -1;
  Sim_Random(seed);
  EXPECT_EQ(seed, 1757985480);
}

TEST(WaveSimRandom, TheLargestSeedStillGivesUBelowOne) {
  // The seed before the largest one: the inverse of the multiplier mod 2^32.
  std::uint64_t inv = 1;
  for (int i = 0; i < 5; ++i) inv = (inv * (2 - 843314861ull * inv)) & 0xffffffffull;
  ASSERT_EQ((inv * 843314861ull) & 0xffffffffull, 1u);
  const std::uint32_t target = 2147483647u;
  std::int32_t seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(
      ((target - 453816693u) & 0xffffffffull) * inv & 0xffffffffull));
  std::int32_t probe = seed;
  const double u = Sim_Random(probe);
  ASSERT_EQ(probe, 2147483647);
  EXPECT_LT(u, 1.0);
  // With Rayleigh amplitudes the logarithm stays finite.
  std::vector<float> a(2), om(2);
  const std::vector<float> auxs = {2.0f, 8.0f};
  Sim_SpecAmps(a.data(), om.data(), 1, 0.1f, 2, 2, 1, auxs.data(), nullptr, nullptr, 0, 1, seed);
  EXPECT_TRUE(std::isfinite(a[1]));
}

TEST(WaveSimSpectra, ZerothMomentsOfTheOneParameterSpectraAreNearHsSquaredOver16) {
  // A w^-5 exp(-B w^-4) integrates to A/(4B).
  const double hs = 3.0, t = 9.0, t4 = t * t * t * t;
  EXPECT_NEAR(zeroth_moment(1, {3.0f, 9.0f}), (173.0 * hs * hs / t4) / (4.0 * 691.0 / t4), 2e-3);
  EXPECT_NEAR(zeroth_moment(2, {3.0f}), 0.7789564 / (4.0 * 3.11 / (hs * hs)), 2e-3);
  // An unknown type is type 1.
  EXPECT_NEAR(zeroth_moment(9, {3.0f, 9.0f}), zeroth_moment(1, {3.0f, 9.0f}), 1e-9);
  // At w <= 0 the density is taken at 0.0001, where it vanishes.
  float om = 0.0f, s = -1.0f;
  const float aux2[] = {3.0f};
  Sim_Spectrum(&s, &om, 1, 2, aux2, nullptr, nullptr, 0);
  EXPECT_EQ(s, 0.0f);
}

TEST(WaveSimSpectra, PeakEnhancedSpectrumTakesItsDefaultsForZeroShape) {
  const float wp = 0.7f;
  const std::vector<float> zero = {wp, 0, 0, 0, 0, 0};
  const std::vector<float> given = {wp, 0.008f, 1.25f, 3.3f, 0.07f, 0.09f};
  std::vector<float> om = {0.4f, wp, 0.9f, 1.5f};
  std::vector<float> s0(4), s1(4);
  Sim_Spectrum(s0.data(), om.data(), 4, 3, zero.data(), nullptr, nullptr, 0);
  Sim_Spectrum(s1.data(), om.data(), 4, 3, given.data(), nullptr, nullptr, 0);
  EXPECT_EQ(s0, s1);
  // At the peak: alpha g^2 wp^-5 exp(-beta) gamma.
  const double g = 9.8065;
  EXPECT_NEAR(s0[1], 0.008 * g * g * std::pow(0.7, -5) * std::exp(-1.25) * 3.3, 1e-4 * s0[1]);
}

TEST(WaveSimSpectra, TableAndBandSpectra) {
  // Type 4 at w = wp is alpha Hs^2 even when wL >= 0; outside (wL, wU) zero.
  const float aux4[] = {0.5f, 1.0f, 0.2f, 2.0f, 1.0f, 0.1f, 0.5f};
  std::vector<float> om = {1.0f, 1.05f, 1.3f, 1.6f};
  std::vector<float> s(4);
  Sim_Spectrum(s.data(), om.data(), 4, 4, aux4, nullptr, nullptr, 0);
  EXPECT_FLOAT_EQ(s[0], 2.0f);
  EXPECT_EQ(s[1], 0.0f);
  // x = 0.3: alpha Hs^2 exp(-sqrt(x^2/(beta (x + delta)))).
  EXPECT_NEAR(s[2], 2.0 * std::exp(-std::sqrt(0.09 / 0.5)), 1e-5);
  EXPECT_EQ(s[3], 0.0f);
  // Type 5: zero outside the table, table values at its frequencies, linear between.
  const float winp[] = {0.5f, 1.0f, 2.0f};
  const float sinp[] = {1.0f, 3.0f, 2.0f};
  std::vector<float> w5 = {0.4f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.1f};
  std::vector<float> s5(w5.size());
  Sim_Spectrum(s5.data(), w5.data(), static_cast<int>(w5.size()), 5, nullptr, sinp, winp, 3);
  EXPECT_EQ(s5, (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f, 2.5f, 2.0f, 0.0f}));
  // Type 6 leaves the array as it is.
  std::vector<float> keep = {7.0f, 8.0f};
  Sim_Spectrum(keep.data(), w5.data(), 2, 6, nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(keep, (std::vector<float>{7.0f, 8.0f}));
}

// One sea state of the two-peak spectrum at its own peak (r = 1):
// (H^2 Tp/100.53097) A_gamma G0 gamma e^(-N/M), with Gamma from the library.
double two_peak_at_peak(double h, double tp, double gam, double n, double m) {
  const double g0 = m / (std::tgamma((n - 1) / m) * std::pow(n / m, (1 - n) / m));
  const double ag = 1 - std::log(gam) * (0.177 * std::log(n) + 0.027 * m - 0.1059);
  return h * h * tp / 100.53097 * ag * g0 * gam * std::exp(-n / m);
}

TEST(WaveSimSpectra, TwoPeakSpectrumAtItsPeaks) {
  // RH = 1: wind sea only, its height Hs.
  const float tpw = 8.0f, tps = 14.0f;
  const float wind_only[] = {4.0f, 1.0f, tpw, 2.0f, 5.0f, 4.0f, tps, 1.0f, 5.0f, 4.0f};
  float om = static_cast<float>(2 * M_PI / tpw), s = 0.0f;
  Sim_Spectrum(&s, &om, 1, 7, wind_only, nullptr, nullptr, 0);
  EXPECT_NEAR(s, two_peak_at_peak(4.0, tpw, 2.0, 5.0, 4.0), 1e-4 * s);
  // RH = 0.5: the swell part (gamma 1) adds its own peak at 2 pi/Tps; the
  // wind part there is the wind sea of height Hs sqrt(RH) alone.
  const float mixed[] = {4.0f, 0.5f, tpw, 2.0f, 5.0f, 4.0f, tps, 0.0f, 0.0f, 0.0f};
  const float wind_part[] = {static_cast<float>(4.0 * std::sqrt(0.5)), 1.0f, tpw, 2.0f, 5.0f, 4.0f,
                             tps, 1.0f, 5.0f, 4.0f};
  float oms = static_cast<float>(2 * M_PI / tps), sm = 0.0f, sw = 0.0f;
  Sim_Spectrum(&sm, &oms, 1, 7, mixed, nullptr, nullptr, 0);
  Sim_Spectrum(&sw, &oms, 1, 7, wind_part, nullptr, nullptr, 0);
  EXPECT_NEAR(sm - sw, two_peak_at_peak(std::sqrt(8.0), tps, 1.0, 5.0, 4.0), 1e-3 * sm);
}

TEST(WaveSimGamma, SeriesAndStirlingBranches) {
  EXPECT_FLOAT_EQ(Sim_Gamma(1.0f), 1.0f);
  EXPECT_NEAR(Sim_Gamma(5.0f), 24.0, 1e-3);
  for (const float x : {0.3f, 1.5f, 2.0f, 2.4f, 2.6f, 3.7f, 7.5f}) {
    // Both branches are truncated series: good to about 1e-5 near x = 2.5.
    EXPECT_NEAR(Sim_Gamma(x), std::tgamma(static_cast<double>(x)), 1e-5 * std::tgamma(x)) << x;
  }
}

TEST(WaveSimAmplitudes, GridAndAmplitudesFromTheDensity) {
  const int nf = 8;
  const float df = 0.05f;
  const std::vector<float> auxs = {3.0f, 9.0f};
  std::vector<float> a(nf + 1, -1.0f), om(nf + 1), s(nf + 1);
  std::int32_t seed = 1;
  Sim_SpecAmps(a.data(), om.data(), nf, df, 3, 6, 1, auxs.data(), nullptr, nullptr, 0, 0, seed);
  EXPECT_EQ(seed, 1);  // no draws without Rayleigh amplitudes
  const double dw = 6.2831855 * df;
  for (int i = 0; i <= nf; ++i) EXPECT_NEAR(om[i], i * dw, 1e-6) << i;
  Sim_Spectrum(s.data(), om.data(), nf + 1, 1, auxs.data(), nullptr, nullptr, 0);
  EXPECT_EQ(a[0], -1.0f);
  EXPECT_EQ(a[1], -1.0f);
  for (int i = 2; i <= 5; ++i) EXPECT_NEAR(a[i], std::sqrt(2.0 * s[i] * dw), 1e-6) << i;
  EXPECT_EQ(a[6], -1.0f);
  // Rayleigh amplitudes: one draw per component, in order.
  std::vector<float> b(nf + 1);
  seed = 1;
  Sim_SpecAmps(b.data(), om.data(), nf, df, 3, 4, 1, auxs.data(), nullptr, nullptr, 0, 1, seed);
  std::uint32_t ref = 1;
  for (int i = 2; i <= 3; ++i) {
    ref = (ref * 843314861u + 453816693u) & 0x7fffffffu;
    const double u = ref * 4.656613e-10;
    EXPECT_NEAR(b[i], std::sqrt(2.0 * s[i] * dw) * std::sqrt(-std::log(1 - u)), 1e-5) << i;
  }
  EXPECT_EQ(seed, static_cast<std::int32_t>(ref));
}

TEST(WaveSimSpreading, DensitiesDirectionsAndTheirPrint) {
  // EXPON 0: all densities (ND-1)/(3.14159 ND); directions uniform over theta +- 1.570795.
  const int nd = 5, n = 200;
  const float theta = 0.3f;
  std::vector<float> ang(nd), dens(nd), cum(nd), cs(n), sn(n);
  std::int32_t seed = 7;
  Sim_SpreadDirs(cs.data(), sn.data(), nd, 0.0f, theta, n, ang.data(), dens.data(), cum.data(), 0,
                 seed);
  for (int l = 0; l < nd; ++l) EXPECT_NEAR(dens[l], (nd - 1) / (3.14159 * nd), 1e-6) << l;
  EXPECT_NEAR(ang[0], theta - 1.570795, 1e-6);
  EXPECT_NEAR(ang[nd - 1], theta + 1.570795, 1e-5);
  // The densities sum to 1 over the grid, so the trapezoids reach only
  // (ND-1)/ND and CUM(l) = (l-1)/ND: a draw u maps to ANG(1) + u pi ND/(ND-1),
  // beyond the last grid angle by extrapolation for u > (ND-1)/ND.
  std::uint32_t ref = 7;
  for (int i = 0; i < n; ++i) {
    ref = (ref * 843314861u + 453816693u) & 0x7fffffffu;
    const double u = ref * 4.656613e-10;
    const double a = theta - 1.570795 + u * 3.14159 * nd / (nd - 1);
    EXPECT_NEAR(cs[i], std::cos(a), 2e-5) << i;
    EXPECT_NEAR(sn[i], std::sin(a), 2e-5) << i;
  }
  // u = 0 gives the first grid angle.
  EXPECT_NEAR(Sim_InvCum(cum.data(), ang.data(), 0.0, nd), ang[0], 1e-7);

  // cos^2 spreading against its continuous form (2/pi) cos^2(a - theta).
  const int nf = 181;
  std::vector<float> a2(nf), d2(nf), c2(nf), x(1), y(1);
  Sim_SpreadDirs(x.data(), y.data(), nf, 2.0f, 0.0f, 1, a2.data(), d2.data(), c2.data(), 0, seed);
  for (int l = 0; l < nf; l += 30) {
    EXPECT_NEAR(d2[l], 2.0 / M_PI * std::pow(std::cos(a2[l]), 2), 1e-3) << l;
  }
  EXPECT_NEAR(c2[nf - 1], 1.0, 1e-4);

  // The printed grid.
  TemporaryPrintFile print("wsspread");
  std::vector<float> a3(3), d3(3), c3(3), x3(1), y3(1);
  Sim_SpreadDirs(x3.data(), y3.data(), 3, 0.0f, 0.0f, 1, a3.data(), d3.data(), c3.data(),
                 kUnitPrint, seed);
  const std::string text = print.text();
  EXPECT_EQ(text.substr(0, text.find('\n', text.find("DISTR"))),
            " SPREADING PROBABILITY FUNCTION\n\n         ANGLE        DENSITY   CUMULATIVE DISTR");
  EXPECT_NE(text.find("\n         -1.5708     0.2122E+00     0.0000E+00\n"), std::string::npos)
      << text;
}

TEST(WaveSimSpreading, InverseCumulativeInterpolatesAndExtrapolates) {
  const float ang[] = {0.0f, 1.0f, 2.0f, 3.0f};
  const float cum[] = {0.0f, 0.5f, 0.5f, 0.8f};
  struct Case {
    double u;
    float angle;
  };
  const Case cases[] = {{0.25, 0.5f}, {0.5, 1.0f}, {0.65, 2.5f}, {0.8, 3.0f}, {0.95, 3.5f}};
  for (const Case& c : cases) EXPECT_NEAR(Sim_InvCum(cum, ang, c.u, 4), c.angle, 1e-6) << c.u;
  // A flat stretch met first at l with CUM(l) = CUM(l-1) above u takes the midpoint.
  const float flat[] = {0.0f, 0.0f, 1.0f};
  EXPECT_NEAR(Sim_InvCum(flat, ang, 0.0, 3), 1.0f, 1e-7);
  // Fewer than two grid angles: every direction is the main direction.
  std::int32_t seed = 1;
  float cs = 0, sn = 0, one = 0, d = 0, c = 0;
  Sim_SpreadDirs(&cs, &sn, 1, 2.0f, 0.5f, 1, &one, &d, &c, 0, seed);
  EXPECT_NEAR(cs, std::cos(0.5), 1e-6);
  EXPECT_NEAR(sn, std::sin(0.5), 1e-6);
}

}  // namespace
}  // namespace zanto
