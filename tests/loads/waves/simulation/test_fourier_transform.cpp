// The wave simulation's FFT and its input preparation: the transform pair
// restores the data, known transforms of simple series, illegal input, and
// the segment moves of TRASE with their mean fill and stop reports.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "loads/waves/simulation/fourier_transform.h"
#include "platform/process.h"
#include "support/print_file.h"

namespace zanto {
namespace {

struct TraseStop {
  int code;
};
[[noreturn]] void trase_throw_stop(int code) { throw TraseStop{code}; }

TEST(WaveSimFft, ForwardThenInverseRestoresTheData) {
  const int n = 64;
  std::vector<float> x(2 * n);
  for (int j = 0; j < n; ++j) {
    x[2 * j] = std::sin(0.37f * j) + 0.1f * j;
    x[2 * j + 1] = std::cos(1.3f * j);
  }
  const std::vector<float> original = x;
  TemporaryPrintFile print("wsfft_pair");
  CFFT(1, kUnitPrint, x.data(), n, 6);
  CFFT(-1, kUnitPrint, x.data(), n, 6);
  for (int i = 0; i < 2 * n; ++i) EXPECT_NEAR(x[i], original[i], 2e-5f) << i;
  EXPECT_EQ(print.text(), "");
}

TEST(WaveSimFft, ForwardTransformMatchesTheDirectSum) {
  // X_k = (1/N) sum_j x_j exp(-2 pi i (j-1)(k-1)/N), summed here in double.
  const int n = 16;
  std::vector<float> x(2 * n);
  for (int j = 0; j < n; ++j) {
    x[2 * j] = static_cast<float>(j % 5) - 1.5f;
    x[2 * j + 1] = 0.25f * static_cast<float>(j % 3);
  }
  std::vector<double> er(n), ei(n);
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < n; ++j) {
      const double a = -2.0 * M_PI * j * k / n;
      er[k] += (x[2 * j] * std::cos(a) - x[2 * j + 1] * std::sin(a)) / n;
      ei[k] += (x[2 * j] * std::sin(a) + x[2 * j + 1] * std::cos(a)) / n;
    }
  }
  CFFT(1, kUnitPrint, x.data(), n, 4);
  for (int k = 0; k < n; ++k) {
    EXPECT_NEAR(x[2 * k], er[k], 1e-5) << k;
    EXPECT_NEAR(x[2 * k + 1], ei[k], 1e-5) << k;
  }
}

TEST(WaveSimFft, SimpleSeriesHaveKnownTransforms) {
  // A constant c: X_1 = c, zero elsewhere.
  {
    const int n = 32;
    std::vector<float> x(2 * n);
    for (int j = 0; j < n; ++j) x[2 * j] = 2.5f;
    CFFT(1, kUnitPrint, x.data(), n, 5);
    EXPECT_NEAR(x[0], 2.5f, 1e-6f);
    EXPECT_NEAR(x[1], 0.0f, 1e-6f);
    for (int i = 2; i < 2 * n; ++i) EXPECT_NEAR(x[i], 0.0f, 1e-6f) << i;
  }
  // A cosine a cos(2 pi (k-1) t/(N dt) + phi) at bin k = 4: X_4 = (a/2) e^(i phi).
  {
    const int n = 64;
    const double a = 1.7, phi = 0.6;
    std::vector<float> x(2 * n);
    for (int j = 0; j < n; ++j) x[2 * j] = static_cast<float>(a * std::cos(2 * M_PI * 3 * j / n + phi));
    CFFT(1, kUnitPrint, x.data(), n, 6);
    EXPECT_NEAR(x[2 * 3], a / 2 * std::cos(phi), 1e-5);
    EXPECT_NEAR(x[2 * 3 + 1], a / 2 * std::sin(phi), 1e-5);
  }
  // N = 1, M = 0: unchanged.
  {
    float x[2] = {3.25f, -1.0f};
    CFFT(1, kUnitPrint, x, 1, 0);
    EXPECT_EQ(x[0], 3.25f);
    EXPECT_EQ(x[1], -1.0f);
  }
}

TEST(WaveSimFft, IllegalInputIsReportedAndLeavesTheDataUnchanged) {
  struct Case {
    int isign, n, m;
  };
  const Case cases[] = {{1, 1000, 10}, {0, 8, 3}, {2, 8, 3}, {-1, 8, 32}, {1, 8, -1}};
  TemporaryPrintFile print("wsfft_bad");
  for (const Case& c : cases) {
    std::vector<float> x(2 * 1000);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(i);
    const std::vector<float> before = x;
    CFFT(c.isign, kUnitPrint, x.data(), c.n, c.m);
    EXPECT_EQ(x, before) << c.n << " " << c.m;
    EXPECT_EQ(print.text(), "\n\n\n   *** ERROR ***   ILLEGAL INPUT TO CFFT\n") << c.n;
  }
  // An exponent outside 0..31 admits N = 0, which transforms nothing.
  float none[2] = {1.0f, 2.0f};
  CFFT(1, kUnitPrint, none, 0, 40);
  EXPECT_EQ(print.text(), "");
  EXPECT_EQ(none[0], 1.0f);
}

TEST(WaveSimTrase, RealSegmentsMoveAndFillWithTheirMean) {
  // Real to complex in one buffer (X at the same word as A): NL 3, NH 10, NP 16.
  std::vector<float> buf(32);
  for (int i = 0; i < 16; ++i) buf[i] = static_cast<float>(i + 1) * (i % 2 ? -1.0f : 1.0f);
  std::vector<float> a(buf.begin(), buf.begin() + 16);
  double mean = 0;
  for (int i = 2; i < 10; ++i) mean += a[i] / 8.0;
  TRASE(buf.data(), buf.data(), 3, 10, 16, 1, 2, kUnitPrint);
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(buf[2 * j], a[j + 2]) << j;
    EXPECT_EQ(buf[2 * j + 1], 0.0f) << j;
  }
  for (int j = 8; j < 16; ++j) {
    EXPECT_NEAR(buf[2 * j], mean, 1e-6) << j;
    EXPECT_EQ(buf[2 * j + 1], 0.0f) << j;
  }
  // The whole series, nothing filled up.
  std::vector<float> r = {1, 2, 3, 4};
  std::vector<float> x(8, 9.0f);
  TRASE(r.data(), x.data(), 1, 4, 4, 1, 2, kUnitPrint);
  EXPECT_EQ(x, (std::vector<float>{1, 0, 2, 0, 3, 0, 4, 0}));
  // Real to real: moved forward and filled.
  std::vector<float> rr = {5, 1, 2, 3, 7, 7};
  TRASE(rr.data(), nullptr, 2, 4, 6, 1, 1, kUnitPrint);
  EXPECT_EQ(rr, (std::vector<float>{1, 2, 3, 2, 2, 2}));
  // Complex to real: the real parts.
  std::vector<float> c = {1, 9, 2, 9, 3, 9};
  std::vector<float> out(3);
  TRASE(out.data(), c.data(), 2, 3, 3, 2, 1, kUnitPrint);
  EXPECT_EQ(out, (std::vector<float>{2, 3, 2.5f}));
}

TEST(WaveSimTrase, InconsistentArgumentsStopTheProgram) {
  struct Case {
    int nl, nh, np, iityp, iotyp;
    std::string lines;
  };
  const Case cases[] = {
      {5, 4, 8, 1, 1,
       "\n PROGRAMMING ERROR DETECTED IN SUBROUTINE TRASE\n NL=          5\n NH=          4\n"
       " NP=          8\n\n PROGRAM EXECUTION TERMINATED\n CONTACT THE PROGRAM RESPONSIBLE PERSON\n\n"},
      {1, 10, 8, 1, 1,
       "\n PROGRAMMING ERROR DETECTED IN SUBROUTINE TRASE\n NL=          1\n NH=         10\n"
       " NP=          8\n\n PROGRAM EXECUTION TERMINATED\n CONTACT THE PROGRAM RESPONSIBLE PERSON\n\n"},
      {1, 4, 8, 3, 1,
       "\n PROGRAMMING ERROR DETECTED IN SUBROUTINE TRASE\n IITYP =          3\n IOTYP =          1\n"
       "\n PROGRAM EXECUTION TERMINATED\n CONTACT THE PROGRAM RESPONSIBLE PERSON\n\n"},
  };
  for (const Case& c : cases) {
    TemporaryPrintFile print("wsfft_trase");
    std::vector<float> a(16, 1.0f), x(32, 0.0f);
    set_stop_hook(trase_throw_stop);
    int code = 0;
    try {
      TRASE(a.data(), x.data(), c.nl, c.nh, c.np, c.iityp, c.iotyp, kUnitPrint);
    } catch (const TraseStop& stop) {
      code = stop.code;
    }
    set_stop_hook(nullptr);
    EXPECT_NE(code, 0);
    // The stop closed the print unit; read the file it left.
    EXPECT_EQ(print.text(), c.lines);
  }
}

TEST(WaveSimMeans, RealAndComplexMeans) {
  const float r[] = {1.0f, 2.0f, 6.0f};
  float m = -1.0f;
  RMEAN(r, 3, m);
  EXPECT_FLOAT_EQ(m, 3.0f);
  RMEAN(r, 0, m);
  EXPECT_EQ(m, 0.0f);
  const float z[] = {1.0f, -2.0f, 3.0f, 4.0f};
  float cm[2];
  CMEAN(z, 2, cm);
  EXPECT_FLOAT_EQ(cm[0], 2.0f);
  EXPECT_FLOAT_EQ(cm[1], 1.0f);
}

}  // namespace
}  // namespace zanto
