// Wave spectra of the spectral sea, their energies and the frequency grids,
// checked against closed-form integrals computed here, and the numerical
// directional spectrum: its file, its components and its heading window.
#include "loads/waves/wave_spectra.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "loads/waves/directional_spectrum.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kSpectraPrint = 33;
constexpr int kSpectraData = 44;

// The Pierson-Moskowitz energy between w1 and w2 in closed form:
// S = A w^-5 exp(-B w^-4) integrates to (A / 4B) exp(-B w^-4).
double pm_energy(double hs, double tz, double w1, double w2) {
  const double A = 124.0 * hs * hs / std::pow(tz, 4), B = 496.0 / std::pow(tz, 4);
  auto F = [&](double w) { return A / (4.0 * B) * std::exp(-B / std::pow(w, 4)); };
  return F(w2) - F(w1);
}

// Header: S1..S10 (kind, Tmin, Tmax, grid type, S6, then grid parameters).
std::vector<double> header(int kind, double tmin, double tmax, double grid, double s6 = 0.0) {
  std::vector<double> s(40, 0.0);
  s[1] = kind, s[2] = tmin, s[3] = tmax, s[4] = grid, s[5] = s6;
  return s;
}

class WaveSpectra : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_spec_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kSpectraPrint, s), 0);
  }
  void TearDown() override {
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string print_file() { return print_file_since(kSpectraPrint, dir_ / "print.out", seen_); }
  void open_data(const std::string& text) {
    const std::string file = (dir_ / "spectrum.dat").string();
    std::ofstream(file) << text;
    OpenSpec s;
    s.file = file;
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kSpectraData, s), 0);
  }
  fs::path dir_;
  std::size_t seen_ = 0;
};

TEST_F(WaveSpectra, PiersonMoskowitzEnergyMatchesItsClosedForm) {
  const auto s = header(1, 3, 20, 2);
  int ierr = 0;
  // Hs 5, Tz 8 over 0.05..5 rad/s gives 1.5622; the whole spectrum holds
  // Hs^2/16 = 1.5625 (A/4B), the tail above 5 rad/s the rest.
  const double e = Spect_Energy(0.05, 5.0, 5.0, 8.0, s.data(), kSpectraPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(e, 1.5622, 5e-5);
  EXPECT_NEAR(pm_energy(5.0, 8.0, 1e-3, 1e9), 5.0 * 5.0 / 16.0, 1e-9);
  EXPECT_NEAR(e, pm_energy(5.0, 8.0, 0.05, 5.0), 1e-4);
  // A band around the peak.
  EXPECT_NEAR(Spect_Energy(0.6, 0.9, 3.0, 6.0, s.data(), kSpectraPrint, ierr), pm_energy(3.0, 6.0, 0.6, 0.9),
              1e-6);
}

TEST_F(WaveSpectra, EnergyOfAnEmptyRangeOrAnUnknownKind) {
  int ierr = 0;
  const auto pm = header(1, 3, 20, 2);
  EXPECT_EQ(Spect_Energy(1.0, 1.0, 5.0, 8.0, pm.data(), kSpectraPrint, ierr), 0.0);
  EXPECT_EQ(Spect_Energy(1.2, 1.0, 5.0, 8.0, pm.data(), kSpectraPrint, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
  const auto file = header(3, 3, 20, 2);
  EXPECT_EQ(Spect_Energy(0.5, 1.0, 5.0, 8.0, file.data(), kSpectraPrint, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print_file(), "");
}

TEST_F(WaveSpectra, JonswapPeakedness) {
  const double hs = 6.0, tp = 10.0, wp = 6.2831853 / tp;
  // gamma 1 is the plain form 5.061 Hs^2 Tp^-4 96.2361 w^-5 exp(-1.25 (wp/w)^4).
  for (double w : {0.4, 0.628, 0.9, 1.5}) {
    const double plain = double(5.061f) * hs * hs / std::pow(tp, 4) * 96.2361 * std::pow(w, -5) *
                         std::exp(-1.25 * std::pow(wp / w, 4));
    EXPECT_NEAR(Spect_Jonswap(w, hs, tp, 1.0), plain, 1e-12 * plain) << w;
  }
  // At the peak r = 1: gamma 3.3 raises the density by (1 - 0.287 ln 3.3) 3.3.
  const double ratio = Spect_Jonswap(wp, hs, tp, 3.3) / Spect_Jonswap(wp, hs, tp, 1.0);
  EXPECT_NEAR(ratio, (1.0 - double(0.287f) * std::log(3.3)) * 3.3, 1e-9);
  // gamma 0 (0.01 or less) is derived from Hs and Tp.
  const double alpha = double(0.036f) - double(0.0056f) * tp / std::sqrt(hs);
  const double g = std::exp(double(3.483f) * (1.0 - double(0.1975f) * alpha * std::pow(tp, 4) / (hs * hs)));
  EXPECT_NEAR(Spect_Jonswap(0.7, hs, tp, 0.0), Spect_Jonswap(0.7, hs, tp, g), 1e-12);
  EXPECT_EQ(Spect_Jonswap(0.7, hs, tp, 0.0), Spect_JonswapG(0.7, hs, tp));
  // The user table interpolates and extrapolates linearly; fewer than two points give 0.
  const double table[] = {0.5, 1.0, 1.0, 3.0};
  EXPECT_DOUBLE_EQ(Spect_User(0.75, 2, table), 2.0);
  EXPECT_DOUBLE_EQ(Spect_User(1.5, 2, table), 5.0);
  EXPECT_EQ(Spect_User(0.75, 1, table), 0.0);
}

TEST_F(WaveSpectra, GeometricGridAroundThePeakPeriod) {
  // Grid type 0 falls to the geometric series: n 41 gives 40 intervals, 20
  // on each side of Tp, reaching exactly Tmin and Tmax.
  const double tmin = 4.0, tmax = 20.0, tp = 9.0;
  const auto s = header(1, tmin, tmax, 0.0);
  std::vector<double> f(50, 0.0);
  int n = 41, ierr = 0;
  Loai08c(tmin, tmax, tp, n, f.data(), s.data(), 3.0, kSpectraPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(n, 40);
  EXPECT_NEAR(f[0], 6.28318 / tmax, 1e-12);
  EXPECT_NEAR(f[20], 6.28318 / tp, 1e-12);
  EXPECT_NEAR(f[40], 6.28318 / tmin, 1e-12);
  for (int k = 1; k <= 40; ++k) EXPECT_GT(f[k], f[k - 1]);
  // The period steps grow by 1.2 away from Tp: a1 (1.2^20 - 1)/0.2 = Tp - Tmin.
  const double r = double(1.2f), a1 = (r - 1.0) * (tp - tmin) / (std::pow(r, 20) - 1.0);
  EXPECT_NEAR(6.28318 / f[21], tp - a1, 1e-9);
  EXPECT_NEAR(6.28318 / f[22], tp - a1 - a1 * r, 1e-9);

  // Tp on Tmin: the short-period side collapses to zero-width intervals.
  n = 10;
  Loai08c(tp, tmax, tp, n, f.data(), s.data(), 3.0, kSpectraPrint, ierr);
  EXPECT_EQ(ierr, 0);
  for (int k = 6; k <= 10; ++k) EXPECT_DOUBLE_EQ(f[k], f[5]);
}

TEST_F(WaveSpectra, PeakPeriodOutsideTheRangeIsRefused) {
  const auto s = header(1, 4, 20, 2);
  std::vector<double> f(20);
  struct Case {
    double tp;
    const char* line;
  } cases[] = {{25.0, "   T_Max is smaller than Tp "}, {3.0, "   T_Min is greater than Tp "}};
  for (const auto& c : cases) {
    int n = 10, ierr = 0;
    Loai08c(4.0, 20.0, c.tp, n, f.data(), s.data(), 3.0, kSpectraPrint, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(print_file(), std::string("*** ERROR IN Loai08c  ***\n") + c.line + "\n");
  }
}

TEST_F(WaveSpectra, EqualSpacingAndEqualEnergyGrids) {
  const double tmin = 4.0, tmax = 16.0, hs = 4.0, tz = 7.0;
  std::vector<double> f(30);
  int n = 8, ierr = 0;
  const auto equal = header(1, tmin, tmax, 1);
  Loai08c(tmin, tmax, tz, n, f.data(), equal.data(), hs, kSpectraPrint, ierr);
  ASSERT_EQ(ierr, 0);
  const double wlo = 6.28318 / tmax, whi = 6.28318 / tmin;
  for (int k = 0; k <= 8; ++k) EXPECT_NEAR(f[k], wlo + k * (whi - wlo) / 8, 1e-12);

  // Each equal-energy interval holds an eighth of the closed-form energy
  // within the search tolerance (0.1 %) and the trapezoidal error.
  const auto energy = header(1, tmin, tmax, 3);
  Loai08c(tmin, tmax, tz, n, f.data(), energy.data(), hs, kSpectraPrint, ierr);
  ASSERT_EQ(ierr, 0);
  const double each = pm_energy(hs, tz, wlo, whi) / 8;
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(pm_energy(hs, tz, f[k], f[k + 1]), each, 3e-3 * each) << k;
}

TEST_F(WaveSpectra, RefinedEqualEnergyGridAroundTn) {
  // Type 6 with n 50: k = 2, m = 45 equal-energy intervals, 5 more near Tn.
  const double tmin = 3.0, tmax = 25.0, tp = 10.0, hs = 5.0, tn = 8.0;
  auto s = header(2, tmin, tmax, 6, 3.3);
  s[6] = tn;  // S_h, h = 7 for a JONSWAP header
  std::vector<double> f(60, -1.0), b(47, 0.0);
  int n = 50, ierr = 0;
  Loai08c(tmin, tmax, tp, n, f.data(), s.data(), hs, kSpectraPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_EQ(n, 50);
  for (int k = 1; k <= 50; ++k) EXPECT_GT(f[k], f[k - 1]) << k;
  // The end points are those of the 45 equal-energy intervals, and 2 pi/Tn
  // becomes a boundary.
  auto eq = header(2, tmin, tmax, 3, 3.3);
  int m = 45;
  Loai08c(tmin, tmax, tp, m, b.data(), eq.data(), hs, kSpectraPrint, ierr);
  EXPECT_DOUBLE_EQ(f[0], b[0]);
  EXPECT_DOUBLE_EQ(f[50], b[45]);
  int hits = 0;
  for (int k = 0; k <= 50; ++k) hits += std::fabs(f[k] - 6.28318 / tn) < 1e-12;
  EXPECT_EQ(hits, 1);
}

TEST_F(WaveSpectra, PeakDensityAndUserIntervalGrids) {
  const double tmin = 4.0, tmax = 20.0, tp = 10.0;
  // Type 4: one peak at 10 s, density factor 5, power 1 (S_h = S7 on).
  auto s = header(1, tmin, tmax, 4);
  s[6] = 1, s[7] = 5.0, s[8] = 1.0, s[9] = 10.0;
  std::vector<double> f(60);
  int n = 40, ierr = 0;
  Loai08c(tmin, tmax, tp, n, f.data(), s.data(), 3.0, kSpectraPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file();
  EXPECT_NEAR(f[0], 6.2831854 / tmax, 1e-12);
  EXPECT_NEAR(f[40], 6.2831854 / tmin, 1e-12);
  // Intervals at the peak frequency are narrower than those far from it.
  double at_peak = 1e9, far = 0.0;
  for (int k = 0; k < 40; ++k) {
    const double w = f[k + 1] - f[k];
    EXPECT_GT(w, 0.0);
    if (f[k] <= 6.2831854 / tp && f[k + 1] >= 6.2831854 / tp) at_peak = w;
    if (f[k] > 6.2831854 / 6.0) far = std::max(far, w);
  }
  EXPECT_LT(at_peak * 3.0, far);
  // No peaks: n centres equally spaced, boundaries half a spacing around them.
  s[6] = 0;
  n = 4;
  Loai08c(tmin, tmax, tp, n, f.data(), s.data(), 3.0, kSpectraPrint, ierr);
  const double wlo = 6.2831854 / tmax, whi = 6.2831854 / tmin, dw = (whi - wlo) / 3;
  for (int k = 0; k <= 4; ++k) EXPECT_NEAR(f[k], wlo - dw / 2 + k * dw, 1e-12);

  // Type 5: two intervals of equal share for n = 4: two periods from 4 s
  // towards 8 s (4, 6), then the rest from 8 s to 20 s (8, 14, 20).
  auto u = header(1, tmin, tmax, 5);
  u[6] = 2;
  const double triples[] = {0, 8, 1, 0, 20, 1};
  for (int k = 0; k < 6; ++k) u[static_cast<std::size_t>(7 + k)] = triples[k];
  n = 4;
  Loai08c(tmin, tmax, tp, n, f.data(), u.data(), 3.0, kSpectraPrint, ierr);
  ASSERT_EQ(ierr, 0);
  const double periods[] = {20, 14, 8, 6, 4};
  for (int k = 0; k <= 4; ++k) EXPECT_NEAR(f[k], 6.2831854 / periods[k], 1e-12) << k;
  // Shares that do not add up to anything are refused.
  u[9] = u[12] = 0.0;
  Loai08c(tmin, tmax, tp, n, f.data(), u.data(), 3.0, kSpectraPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("*** ERROR IN Loai08i ***"), std::string::npos);
}

TEST_F(WaveSpectra, GeometricSeriesSumsToItsTotal) {
  double a1 = 0.0;
  double sums[6];
  struct Case {
    double r, L;
    int N;
  } cases[] = {{1.0, 6.0, 6}, {1.2, 5.0, 6}, {0.8, 2.0, 4}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Geo_Series("A", a1, c.r, c.N, c.L));
    Geo_PartSum(a1, c.r, c.N, c.L, sums);
    EXPECT_NEAR(sums[c.N - 1], c.L, 1e-12);
    EXPECT_NEAR(sums[0], a1, 1e-15);
  }
  EXPECT_FALSE(Geo_Series("g", a1, 1.2, 4, 1.0));
}

TEST_F(WaveSpectra, EnergySpectrumFile) {
  // Records before the WIND block are ignored, a second WIND record ends it.
  open_data(
      "1 2 3\n"
      "WIND block\n"
      "10 270 350\n"
      "\n"
      "0.1 0.01 1 2 3\n"
      "0.2 0.02 4 5 6\n"
      "WIND again\n"
      "0.3 0.03 7 8 9\n");
  int nd = 0, nf = 0, ierr = 0;
  LOAI08b("Size", nd, nf, nullptr, nullptr, nullptr, nullptr, kSpectraData, kSpectraPrint, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nd, 3);
  EXPECT_EQ(nf, 2);
  std::vector<double> dirs(3), freqs(2), bands(2), e(6);
  LOAI08b("Init", nd, nf, dirs.data(), freqs.data(), bands.data(), e.data(), kSpectraData, kSpectraPrint, ierr);
  ASSERT_EQ(ierr, 0);
  // Directions turned by 180 degrees: 270 becomes 90.
  EXPECT_EQ(dirs, (std::vector<double>{190.0, 90.0, 170.0}));
  EXPECT_EQ(freqs, (std::vector<double>{0.1, 0.2}));
  EXPECT_EQ(e, (std::vector<double>{1, 4, 2, 5, 3, 6}));  // E(j, i), leading dimension nf
  unit_close(kSpectraData);

  // No WIND record: no directions, no rows.
  open_data("10 20 30\n0.1 0.01 1 2 3\n");
  LOAI08b("Size", nd, nf, nullptr, nullptr, nullptr, nullptr, kSpectraData, kSpectraPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nd, 0);
  EXPECT_EQ(nf, 0);
  unit_close(kSpectraData);

  // A row of the wrong length and an unknown message are refused.
  open_data("WIND\n10 20\n0.1 0.01 1 2 3\n");
  LOAI08b("Size", nd, nf, nullptr, nullptr, nullptr, nullptr, kSpectraData, kSpectraPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("*** ERROR IN LOAI08b ***"), std::string::npos);
  ierr = 0;
  LOAI08b("Read", nd, nf, nullptr, nullptr, nullptr, nullptr, kSpectraData, kSpectraPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("Illegal Message        : Read"), std::string::npos);
}

TEST_F(WaveSpectra, NumericalSpectrumComponents) {
  // Two directions 20 degrees apart, two rows; one cell below the threshold.
  const double dirs[] = {10.0, 30.0}, freqs[] = {0.1, 0.2}, bands[] = {0.01, 0.02};
  const double e[] = {5.0, 0.001, 7.0, 3.0};  // E(j, i)
  std::vector<double> block(4 * 4, 0.0);
  int nc = 0, ierr = 0;
  const double dtheta = 20.0 * 3.14159 / 180.0;
  Spect_Num2(block.data(), 4, nc, 2, 2, 1e-4, 0.0, dirs, freqs, bands, e, 0.5, 5.0, kSpectraPrint, ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(nc, 3);
  EXPECT_NEAR(block[0], std::sqrt(2.0 * 5.0 * 0.01 * dtheta), 1e-12);
  EXPECT_NEAR(block[1], 6.28318 * 0.1, 1e-12);
  EXPECT_NEAR(block[3], 15.0 * 0.017453277777777776, 1e-12);
  EXPECT_NEAR(block[8], std::sqrt(2.0 * 3.0 * 0.02 * dtheta), 1e-12);  // third: (j 2, i 2)
  EXPECT_NEAR(block[11], 35.0 * 0.017453277777777776, 1e-12);
  const std::string summary = print_file();
  EXPECT_NE(summary.find(" ==  Full Numerical DNMI Wave Energy Spect. =="), std::string::npos);
  EXPECT_NE(summary.find(" Total Number of Used Components :         3"), std::string::npos);
  // More components than room.
  Spect_Num2(block.data(), 2, nc, 2, 2, 1e-4, 1.0, dirs, freqs, bands, e, 0.5, 0.0, kSpectraPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(print_file().find("*** ERROR IN Spect_Num2 ***"), std::string::npos);
}

TEST_F(WaveSpectra, HeadingWindowShares) {
  struct Case {
    double centre, width, heading, window, share;
  } cases[] = {
      {90, 10, 90, 60, 1.0},   // inside the window
      {120, 20, 90, 60, 0.5},  // half of it beyond the edge at 120
      {200, 20, 90, 60, 0.0},  // outside
      {0, 20, 355, 30, 1.0},   // across the wrap at 360
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Spread_SectFrac(c.centre, c.width, c.heading, c.window), c.share, 2e-3)
        << c.centre << " " << c.heading;
  }
  // The window density: only the sector at the heading counts; densities
  // per rad/s are the row energies over 2 pi df.
  const double dirs[] = {0.0, 90.0}, freqs[] = {0.1, 0.2}, bands[] = {0.01, 0.01};
  const double e[] = {2.0, 4.0, 100.0, 100.0};
  const double dth = 90.0 * 3.14159 / 180.0;
  const double w = 6.28319 * 0.15;
  const double expected = 0.5 * (2.0 + 4.0) * 0.01 * dth / (6.28319 * 0.01);
  EXPECT_NEAR(Spread_SectW(w, 0.0, 60.0, 2, 2, bands, dirs, freqs, e), (60.0 / 90.0) * expected, 1e-3);
}

}  // namespace
}  // namespace zanto
