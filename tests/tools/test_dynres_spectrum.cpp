// Spectral estimate of a result series: the transform against a direct
// Fourier sum, the band-averaged density of a sine against its closed form,
// and the sizes of the estimate.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/work_array_store.h"
#include "support/terminal_capture.h"
#include "tools/dynres_spectrum.h"

namespace zanto {
namespace {

TEST(DynResSpectrum, Log2OfPositiveAndNegativeCounts) {
  struct Case {
    int n, p;
  } cases[] = {{1, 0}, {2, 1}, {5, 3}, {8, 3}, {1000, 10}, {1024, 10}, {-12, 3}, {-16, 4}};
  for (const Case& c : cases) EXPECT_EQ(FFT_Log2(c.n), c.p) << c.n;
}

TEST(DynResSpectrum, Radix2EqualsADirectFourierSum) {
  const int n = 16;
  std::vector<float> z(2 * n);
  for (int k = 0; k < n; ++k) {
    z[2 * k] = std::cos(0.7f * k) + 0.1f * k;
    z[2 * k + 1] = std::sin(1.3f * k * k);
  }
  const std::vector<float> x = z;
  int ierr = 0;
  FFT_Radix2(1, z.data(), n, ierr);
  EXPECT_EQ(ierr, 0);
  for (int k = 0; k < n; ++k) {
    std::complex<double> sum = 0.0;
    for (int m = 0; m < n; ++m)
      sum += std::complex<double>(x[2 * m], x[2 * m + 1]) *
             std::polar(1.0, -2.0 * std::numbers::pi * k * m / n);
    sum /= n;
    EXPECT_NEAR(z[2 * k], sum.real(), 1e-5) << k;
    EXPECT_NEAR(z[2 * k + 1], sum.imag(), 1e-5) << k;
  }
  // The unscaled inverse brings the values back.
  FFT_Radix2(-1, z.data(), n, ierr);
  for (int k = 0; k < 2 * n; ++k) EXPECT_NEAR(z[k], x[k], 1e-5) << k;
}

TEST(DynResSpectrum, Radix2RefusesALengthThatIsNoPowerOfTwo) {
  std::vector<float> z(24);
  for (int k = 0; k < 24; ++k) z[k] = static_cast<float>(k);
  const std::vector<float> before = z;
  int ierr = 0;
  FFT_Radix2(1, z.data(), 12, ierr);
  EXPECT_EQ(ierr, -8);
  EXPECT_EQ(z, before);
}

TEST(DynResSpectrum, VectorPrimitivesFollowTheirIncrements) {
  const float x[] = {1, 2, 3, 4, 5, 6};
  float y[6] = {};
  TS_VCopy(3, x, 2, y, 1);  // 1 3 5
  EXPECT_EQ(std::vector<float>(y, y + 3), (std::vector<float>{1, 3, 5}));
  TS_VCopy(3, x, 1, y, -1);  // a negative increment fills from the far end
  EXPECT_EQ(std::vector<float>(y, y + 3), (std::vector<float>{3, 2, 1}));
  float s = -1.0f;
  TS_VSum(3, s, x, 2);
  EXPECT_EQ(s, 9.0f);
  TS_VSum(0, s, x, 1);
  EXPECT_EQ(s, 0.0f);
  TS_VShift(2, 10.0f, x, 1, y, 2);
  EXPECT_EQ(y[0], 11.0f);
  EXPECT_EQ(y[2], 12.0f);
  TS_VZero(2, y, 2);
  EXPECT_EQ(y[0], 0.0f);
  EXPECT_EQ(y[2], 0.0f);
  float z[4] = {1, 1, 1, 1};
  TS_CZero(1, z, 1);
  EXPECT_EQ(std::vector<float>(z, z + 4), (std::vector<float>{0, 0, 1, 1}));
}

TEST(DynResSpectrum, TaperRemovesTheMeanAndCorrectsForZeros) {
  // 1000 samples padded to 1024: the level correction is 1024 / 1000.
  std::vector<float> w(1024, 3.0f);
  for (int i = 0; i < 1000; i += 2) w[i] = 5.0f;
  for (int i = 1000; i < 1024; ++i) w[i] = 9.0f;
  float fact = 0.0f;
  TS_Taper(w.data(), 1000, 24, fact);
  EXPECT_FLOAT_EQ(fact, 1.024f);
  EXPECT_FLOAT_EQ(w[0], 1.0f);
  EXPECT_FLOAT_EQ(w[1], -1.0f);
  EXPECT_EQ(w[1000], 0.0f);
  EXPECT_EQ(w[1023], 0.0f);
}

class SpectrumArea : public ::testing::Test {
 protected:
  void SetUp() override {
    std::int32_t e = 0;
    DMSOPN_32(iwa(), static_cast<std::int32_t>(area_.size()), -40, 0, 0, e);
    ARINIT(iwa(), std::span<const std::string_view>{}, 8, 30, 1, 0, e);
    ASSERT_EQ(e, 0);
  }
  std::int32_t* iwa() { return area_.data(); }
  double* rwa() { return reinterpret_cast<double*>(area_.data()); }

  struct Estimate {
    std::vector<float> pairs;
    int ns = 0, ierr = 0;
    std::string printed;
  };
  Estimate estimate(const std::vector<float>& x, float dt) {
    Estimate r;
    r.pairs.assign(2 * x.size(), -1.0f);
    TerminalCapture capture;
    const float dts[2] = {dt, dt};
    DynRes_Spectrum(iwa(), rwa(), x.data(), dts, static_cast<int>(x.size()), r.pairs.data(), r.ns,
                    kUnitTerminalOut, r.ierr);
    r.printed = capture.take();
    return r;
  }

 private:
  std::vector<std::int32_t> area_ = std::vector<std::int32_t>(300000, 0);
};

TEST_F(SpectrumArea, SineOfALineFrequencyFillsThreeBands) {
  // x = sin(2 pi f t), f = 100 / (N DT): the transform scaled by 1/N has
  // |Z|^2 = 1/4 at line 100 only. With DF0 = 1 / (N DT) the one-sided band
  // density is 2 / (11 DF0) |Z|^2 = N DT / 22 in each of the three bands
  // whose 11 lines hold line 100: centres 95, 100 and 105 (bands 20, 21, 22).
  const int n = 1024;
  const float dt = 0.1f;
  const double f = 0.9765625;
  std::vector<float> x(n);
  for (int i = 0; i < n; ++i) x[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * f * i * 0.1));
  const Estimate r = estimate(x, dt);
  ASSERT_EQ(r.ierr, 0);
  // n / 2 = 512 lines in bands of 5: 102 lines at DF = 5 / (N DT).
  EXPECT_EQ(r.ns, 102);
  const double df = 5.0 / (n * dt);
  EXPECT_NEAR(r.pairs[2], df, 1e-7);
  const double level = n * dt / 22.0;
  for (int line = 1; line <= r.ns; ++line) {
    const bool band = line >= 20 && line <= 22;
    EXPECT_NEAR(r.pairs[2 * (line - 1) + 1], band ? level : 0.0, band ? 1e-4 * level : 1e-4) << line;
  }
  EXPECT_NEAR(r.pairs[2 * 20], 0.976563, 1e-6);
  // The transform of 1024 samples needs scratch arrays of 2048.
  std::int32_t e = 0;
  EXPECT_EQ(ARSIZE(iwa(), "WR", 0, e), 2048);
  EXPECT_EQ(ARSIZE(iwa(), "SMX", 0, e), 13 * 2048);
  EXPECT_EQ(r.printed,
            " -- Fourier transform of channel Channel - 1  computed\n"
            "    Number of frequencies...........NF=  512\n"
            "\n"
            " -- Auto-spectrum of channel Channel - 1  computed (one-sided)\n"
            "    Number of spectral lines........NS=  102\n"
            "    Smoothing filter half bandwith..NB=    5\n"
            "\n");
}

TEST_F(SpectrumArea, ConstantSeriesHasNoSpectrumAndZeroStepNone) {
  const Estimate flat = estimate(std::vector<float>(1000, 4.5f), 0.2f);
  // 1000 samples: NF = 1024, 102 lines, all zero after the mean is removed.
  ASSERT_EQ(flat.ns, 102);
  for (int line = 0; line < flat.ns; ++line) EXPECT_EQ(flat.pairs[2 * line + 1], 0.0f);

  const Estimate none = estimate(std::vector<float>(16, 1.0f), 0.0f);
  EXPECT_EQ(none.ierr, 0);
  EXPECT_EQ(none.ns, 0);
  EXPECT_EQ(none.printed, " ZERO SAMPLING INTERVAL FOR CHANNEL X/excitation\n\n");
}

TEST_F(SpectrumArea, ScratchArraysThatDoNotFitFail) {
  // 200000 samples need about 30 x 262144 words: more than the area holds.
  const Estimate r = estimate(std::vector<float>(200000, 1.0f), 0.1f);
  EXPECT_EQ(r.ierr, -1);
  EXPECT_EQ(r.ns, 0);
}

TEST(DynResSpectrumLevels, PaddedSeriesCarriesTheLevelCorrection) {
  // 1000 samples of a constant plus a unit impulse at sample 1: after the
  // mean is removed the periodogram of the padded transform has the same
  // total as the unpadded one, so COMFFT's factor is 1024 / 1000.
  std::vector<float> x(1000, 0.0f);
  x[0] = 1.0f;
  std::vector<float> wr(2048), wc(4096);
  int nf = 0;
  float fact = 0.0f;
  COMFFT(x.data(), 1000, 0.1f, wr.data(), wc.data(), nf, fact, 0);
  EXPECT_EQ(nf, 1024);
  EXPECT_FLOAT_EQ(fact, 1.024f);
  // Z_0 is the mean of the mean-free padded series: 0.
  EXPECT_NEAR(wc[0], 0.0f, 1e-7);
  // Z_1 = (1/1024) sum (x_n - 0.001) e^{-2 pi i n / 1024} over the 1000 samples.
  std::complex<double> z1 = 0.0;
  for (int m = 0; m < 1000; ++m)
    z1 += (x[m] - 0.001) * std::polar(1.0, -2.0 * std::numbers::pi * m / 1024.0);
  z1 /= 1024.0;
  EXPECT_NEAR(wc[2], z1.real(), 1e-6);
  EXPECT_NEAR(wc[3], z1.imag(), 1e-6);
}

}  // namespace
}  // namespace zanto
