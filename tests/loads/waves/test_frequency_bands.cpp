// Component frequencies concentrated around listed periods: the listed
// frequencies and even grid, the weight table, the stretched grid mapped
// onto the listed frequencies, and the band edges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "loads/waves/frequency_bands.h"
#include "platform/units.h"

namespace zanto {
namespace {

TEST(FrequencyBands, ListedFrequenciesAndEvenGrid) {
  // Periods 10 and 4 s in 0.05..0.5 Hz: G in ascending frequency, the
  // last listed period first; n 10 gives a spacing of 0.05 Hz.
  const double T[2] = {10.0, 4.0};
  std::vector<double> F(10), G(4);
  Rao_Recip(10, 2, T, 0.05, 0.5, F.data(), G.data());
  const double want_g[4] = {0.05, 0.25, 0.1, 0.5};
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(G[k], want_g[k]) << k;
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(F[i], 0.05 + 0.05 * i, 1e-15) << i;
}

TEST(FrequencyBands, WeightTableAroundOneListedPeriod) {
  // One period of 10 s, PEAK 4: the table is (0.05, 1), (0.09, 1),
  // (0.1, 4), (0.11, 1), (0.5, 1); read at chosen frequencies with EXPO 0,
  // and with EXPO 2 scaled by (1/f)^2.
  const double T[1] = {10.0}, peak[1] = {4.0};
  struct Case {
    double f, weight;
  };
  const Case cases[] = {{0.05, 1.0}, {0.07, 1.0},  {0.09, 1.0},  {0.095, 2.5},
                        {0.1, 4.0},  {0.105, 2.5}, {0.11, 1.0},  {0.3, 1.0},
                        {0.5, 1.0}};
  const int n = sizeof(cases) / sizeof(cases[0]);
  std::vector<double> F, D(n), D2(n);
  for (const Case& c : cases) F.push_back(c.f);
  int ierr = 0;
  Rao_Interp(n, 1, T, 0.05, 0.5, peak, 0.0, F.data(), D.data(), kUnitTerminalOut, ierr);
  Rao_Interp(n, 1, T, 0.05, 0.5, peak, 2.0, F.data(), D2.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  for (int j = 0; j < n; ++j) {
    EXPECT_NEAR(D[j], cases[j].weight, 1e-9) << cases[j].f;
    EXPECT_NEAR(D2[j], cases[j].weight / (cases[j].f * cases[j].f), 1e-6) << cases[j].f;
  }
}

TEST(FrequencyBands, CloseListedPeriodsShareTheirShoulders) {
  // Periods 9.5 and 10 s (0.10526 and 0.1 Hz, the longest period last as
  // the caller lists them): the shoulder 1.1 x 0.1 lies
  // beyond the next listed frequency and is left out, and 0.9 x 0.10526
  // lies below the last table entry, so the table rises straight from one
  // peak to the next: midway between them the weight is the peak.
  const double T[2] = {9.5, 10.0}, peak[1] = {3.0};
  const double f1 = 0.1, f2 = 1.0 / 9.5;
  const double F[3] = {0.5 * (f1 + f2), 0.09, 1.1 * f2};
  double D[3];
  int ierr = 0;
  Rao_Interp(3, 2, T, 0.05, 0.5, peak, 0.0, F, D, kUnitTerminalOut, ierr);
  EXPECT_NEAR(D[0], 3.0, 1e-9);
  EXPECT_NEAR(D[1], 1.0, 1e-9);
  EXPECT_NEAR(D[2], 1.0, 1e-9);
}

TEST(FrequencyBands, ManyListedPeriodsAllGetTheirPeak) {
  // 100 well separated periods need 3 x 100 + 2 table pairs: every listed
  // frequency still reads the peak weight.
  const int m = 100;
  std::vector<double> T(m), F(m), D(m);
  for (int i = 0; i < m; ++i) {
    F[i] = 0.1 * std::pow(1.3, m - 1 - i);  // ascending frequency for descending i
    T[i] = 1.0 / F[i];
  }
  std::vector<double> Fs(F.rbegin(), F.rend());
  const double peak[1] = {5.0};
  int ierr = 0;
  Rao_Interp(m, m, T.data(), 0.01, 1e12, peak, 0.0, Fs.data(), D.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  for (int i = 0; i < m; ++i) EXPECT_NEAR(D[i], 5.0, 1e-9) << i;
}

TEST(FrequencyBands, EvenWeightsStretchedOntoTheListedFrequencies) {
  // PEAK 1 and EXPO 0: all weights 1, the spline grid is even with spacing
  // (fmax - fmin) / n and ends that much short of fmax; the mapping puts the
  // grid points at IDX exactly on G and the last one on fmax.
  const int n = 10, m = 2;
  const double T[2] = {10.0, 4.0}, peak[1] = {1.0}, fmin = 0.05, fmax = 0.5;
  std::vector<double> F(n), G(m + 2), D(n), Fs(n), Fout(n);
  std::vector<std::int32_t> idx(m + 2);
  int ierr = 0;
  Rao_Recip(n, m, T, fmin, fmax, F.data(), G.data());
  Rao_Interp(n, m, T, fmin, fmax, peak, 0.0, F.data(), D.data(), kUnitTerminalOut, ierr);
  Rao_Spline(n, m, G.data(), fmin, fmax, Fs.data(), D.data(), idx.data(), kUnitTerminalOut, ierr);
  for (int j = 0; j < n; ++j) EXPECT_NEAR(Fs[j], fmin + j * (fmax - fmin) / n, 1e-14) << j;
  // 0.25 Hz sits at grid position round(0.2 / 0.05) + 1 = 5, 0.1 Hz at 2.
  const std::vector<std::int32_t> want_idx = {1, 5, 2, 10};
  EXPECT_EQ(idx, want_idx);
  // Listed frequencies in ascending order (periods given longest last).
  const double T2[2] = {4.0, 10.0};
  Rao_Recip(n, m, T2, fmin, fmax, F.data(), G.data());
  Rao_Spline(n, m, G.data(), fmin, fmax, Fs.data(), D.data(), idx.data(), kUnitTerminalOut, ierr);
  Rao_Integr(n, m + 2, G.data(), Fs.data(), idx.data(), Fout.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  for (int s = 0; s < m + 2; ++s) EXPECT_NEAR(Fout[idx[s] - 1], G[s], 1e-14) << s;
  EXPECT_NEAR(Fout[n - 1], fmax, 1e-14);
  for (int j = 1; j < n; ++j) EXPECT_GT(Fout[j], Fout[j - 1]) << j;
  // Between 0.1 (position 2) and 0.25 (position 5) the even grid maps
  // evenly: position 3 is a third of the way.
  EXPECT_NEAR(Fout[2], 0.1 + 0.15 / 3, 1e-14);
}

TEST(FrequencyBands, BandEdges) {
  // Components 0.1, 0.2, 0.4, 0.5 Hz in 0.1..0.5: the first edge half a
  // spacing below fmin, the mid-points above components 2 and 3, fmax, and
  // half a spacing above fmax (all times 2 pi).
  const double f[4] = {0.1, 0.2, 0.4, 0.5};
  double W[5];
  int ierr = 0;
  LOA_FrqMid(4, f, 0.1, 0.5, W, kUnitTerminalOut, ierr);
  const double tp = 2 * 3.1415927;
  const double want[5] = {tp * (0.1 - 0.05), tp * 0.3, tp * 0.45, tp * 0.5, tp * (0.5 + 0.05)};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(W[k], want[k], 1e-6) << k;
  // A single component spans the band from fmin to fmax.
  LOA_FrqMid(1, f, 0.1, 0.5, W, kUnitTerminalOut, ierr);
  EXPECT_NEAR(W[0], tp * 0.1, 1e-6);
  EXPECT_NEAR(W[1], tp * 0.5, 1e-6);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
