// Second-order and non-Gaussian corrections: the second harmonic and the
// difference-frequency term of deep-water second-order theory, the band
// and option handling, the Hermite map and the moments of a series.
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "loads/waves/simulation/nonlinear_corrections.h"
#include "support/print_file.h"

namespace zanto {
namespace {

constexpr int kN = 64;
constexpr float kDt = 0.5f;
// The bin spacing in rad/s: 2 pi / (64 x 0.5 s) = 0.196, so bin p stands for the frequency p x
// 0.196. The expected wave numbers below rest on it, so it must follow kN and kDt.
const double kDw = 2 * M_PI / (kN * kDt);

// Spectra are float arrays with real and imaginary parts interleaved: bin p sits at elements 2p
// and 2p + 1.
std::complex<double> at(const std::vector<float>& c, int p) { return {c[2 * p], c[2 * p + 1]}; }

void put(std::vector<float>& c, int p, std::complex<double> v) {
  c[2 * p] = static_cast<float>(v.real());
  c[2 * p + 1] = static_cast<float>(v.imag());
}

TEST(WaveSimSecondOrderSea, ASingleBinGetsTheStokesSecondHarmonic) {
  // eta = a cos(theta) + (k a^2/2) cos(2 theta), k = (p0 dw)^2/g in deep water.
  const int p0 = 5;
  // Bin 5 gives w = 0.982 rad/s and k = 0.0983 1/m, so the harmonic expected in bin 10 has
  // amplitude 0.0983 x 1.69 / 2 = 0.083 and phase 0.8.
  const double a = 1.3, psi = 0.4;
  // The input holds kN/2 + 1 bins, the end bin included, but the result has room for bins 0 to 31
  // only, which is why the loops stop before kN/2.
  std::vector<float> z(2 * (kN / 2 + 1)), s(kN), d(kN);
  put(z, p0, std::polar(a, psi));
  Sim_SecondOrder(s.data(), z.data(), d.data(), kDt, kN, 1);
  const double k = std::pow(p0 * kDw, 2) / 9.81;
  for (int p = 0; p < kN / 2; ++p) {
    std::complex<double> want = 0;
    if (p == p0) want = std::polar(a, psi);
    if (p == 2 * p0) want = std::polar(k * a * a / 2, 2 * psi);
    EXPECT_NEAR(std::abs(at(s, p) - want), 0.0, 1e-5 * (1 + std::abs(want))) << p;
  }
  // ISOW < 0: the correction alone.
  Sim_SecondOrder(s.data(), z.data(), d.data(), kDt, kN, -1);
  EXPECT_NEAR(std::abs(at(s, p0)), 0.0, 1e-7);
  EXPECT_NEAR(std::abs(at(s, 2 * p0)), k * a * a / 2, 1e-5);
}

TEST(WaveSimSecondOrderSea, DifferencePartOfTwoComponents) {
  // Deep water: the pair (p, q) adds -(a_p a_q/2)(k_q - k_p) cos((w_q - w_p) t
  // + psi_q - psi_p) at the difference frequency, nothing at the sum with s = 2.
  const int p = 4, q = 7;
  const double ap = 0.8, aq = 0.6, pp = 0.3, pq = 1.2;
  std::vector<float> z(2 * (kN / 2 + 1)), s(kN), d(kN);
  put(z, p, std::polar(ap, pp));
  put(z, q, std::polar(aq, pq));
  Sim_SecondOrder(s.data(), z.data(), d.data(), kDt, kN, 2);
  // k_p = 0.0629 and k_q = 0.1926, so the difference term is -(0.48 / 2) x 0.1297 = -0.031, a
  // set-down in bin 3.
  const double kp = std::pow(p * kDw, 2) / 9.81, kq = std::pow(q * kDw, 2) / 9.81;
  const auto diff = std::polar(-ap * aq / 2 * (kq - kp), pq - pp);
  for (int m = 0; m < kN / 2; ++m) {
    std::complex<double> want = 0;
    if (m == p) want = std::polar(ap, pp);
    if (m == q) want = std::polar(aq, pq);
    if (m == q - p) want = diff;
    EXPECT_NEAR(std::abs(at(s, m) - want), 0.0, 1e-5) << m;
  }
  // Both parts (s = 4, no band limits): the sum frequencies appear as well.
  Sim_SecondOrder(s.data(), z.data(), d.data(), kDt, kN, 4);
  EXPECT_NEAR(std::abs(at(s, q - p) - diff), 0.0, 1e-5);
  EXPECT_GT(std::abs(at(s, p + q)), 1e-4);
  EXPECT_GT(std::abs(at(s, 2 * p)), 1e-4);
}

TEST(WaveSimSecondOrderSea, NoCoefficientsNoCorrection) {
  // The fill of 5 shows that the result is overwritten even when there is nothing to correct.
  std::vector<float> z(2 * (kN / 2 + 1)), s(kN, 5.0f), d(kN, 5.0f);
  for (const int isow : {1, 2, 3, 4}) {
    Sim_SecondOrder(s.data(), z.data(), d.data(), kDt, kN, isow);
    EXPECT_EQ(s, std::vector<float>(kN, 0.0f)) << isow;
  }
}

TEST(WaveSimHermite, GaussianTargetsOnlyRemoveTheMean) {
  std::vector<float> x = {1.0f, 3.0f, -2.0f, 0.5f, 4.5f, 2.0f};
  const std::vector<float> before = x;
  double mean = 0;
  for (const float v : x) mean += v / 6.0;
  std::vector<float> y(6);
  // Starts at 1 so that the 0 checked below must come from the call.
  int ierr = 1;
  Sim_Hermite(y.data(), x.data(), 6, 0.0f, 3.0f, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(x, before);
  for (int j = 0; j < 6; ++j) EXPECT_NEAR(y[j], before[j] - mean, 1e-5) << j;
}

TEST(WaveSimHermite, SkewedTargetKeepsTheSpreadAndIsDoneInPlace) {
  std::vector<float> x(400);
  for (int j = 0; j < 400; ++j) x[j] = 2.0f + std::sin(0.37f * j) + 0.5f * std::cos(1.9f * j);
  // Mean and variance are taken before the call, since the output overwrites the input.
  double mean = 0, var = 0;
  for (const float v : x) mean += v / 400.0;
  for (const float v : x) var += (v - mean) * (v - mean) / 400.0;
  int ierr = 1;
  Sim_Hermite(x.data(), x.data(), 400, 0.4f, 3.5f, ierr);
  EXPECT_EQ(ierr, 0);
  double m1 = 0, m2 = 0, m3 = 0;
  for (const float v : x) m1 += v / 400.0;
  for (const float v : x) {
    m2 += (v - m1) * (v - m1) / 400.0;
    m3 += std::pow(v - m1, 3) / 400.0;
  }
  EXPECT_NEAR(m1, 0.0, 1e-5);
  EXPECT_NEAR(m2, var, 1e-4);
  // Only the sign of the skewness is checked, as the series is a sum of two sinusoids and not a
  // Gaussian sample.
  EXPECT_GT(m3, 0.0);
}

TEST(WaveSimHermite, AKurtosisBelowSevenThirdsIsRefused) {
  TemporaryPrintFile print("wshermite");
  std::vector<float> x = {1.0f, 2.0f, 4.0f}, y = {9.0f, 9.0f, 9.0f};
  int ierr = 0;
  Sim_Hermite(y.data(), x.data(), 3, 0.0f, 2.0f, ierr);
  EXPECT_EQ(ierr, -1);
  // A refusal leaves the output as it was.
  EXPECT_EQ(y, (std::vector<float>{9.0f, 9.0f, 9.0f}));
  EXPECT_NE(print.text().find("*** ERROR IN Sim_Hermite ***"), std::string::npos);
}

TEST(WaveSimMoments, AboutTheMeanAndAboutZero) {
  std::vector<float> x = {1.0f, 2.0f, 6.0f};  // mean 3
  const std::vector<float> before = x;
  float m[4];
  int status = 9;
  // The third argument picks the origin (0 the mean, 1 zero) and the fourth how many moments are
  // written. The deviations here are -2, -1 and 3.
  Sim_Moments(x.data(), 3, 0, 4, m, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(x, before);
  EXPECT_FLOAT_EQ(m[0], 3.0f);
  EXPECT_FLOAT_EQ(m[1], (4.0f + 1.0f + 9.0f) / 3.0f);
  EXPECT_FLOAT_EQ(m[2], (-8.0f - 1.0f + 27.0f) / 3.0f);
  EXPECT_FLOAT_EQ(m[3], (16.0f + 1.0f + 81.0f) / 3.0f);
  Sim_Moments(x.data(), 3, 1, 2, m, status);
  // About zero the second moment is 41/3, which is the central 14/3 plus the squared mean, 9.
  EXPECT_FLOAT_EQ(m[1], (1.0f + 4.0f + 36.0f) / 3.0f);
}

}  // namespace
}  // namespace zanto
