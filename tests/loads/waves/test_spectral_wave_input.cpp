// Spectral wave input: the special data that "INIT" of load type 8 writes
// into a wave record (components, tail, wave numbers, header), the
// component file, the phase generator and the refusals.
#include "loads/waves/spectral_wave_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "loads/waves/load_type_sizes.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kSpecInPrint = 34;
constexpr int kSpecInWave1 = 45;

// PM closed form between w1 and w2 (S = A w^-5 exp(-B w^-4)).
double pm_band(double hs, double tz, double w1, double w2) {
  const double A = 124.0 * hs * hs / std::pow(tz, 4), B = 496.0 / std::pow(tz, 4);
  auto F = [&](double w) { return A / (4.0 * B) * std::exp(-B / std::pow(w, 4)); };
  return F(w2) - F(w1);
}

class SpectralWaveInput : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_swi_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    set_terminal_streams(&in_, &out_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kSpecInPrint, s), 0);
    ctx_ = {5, 6, kSpecInWave1, 46, 47, 10, 20, 100000000, 0, 0, 0};
    icfile_.assign(5 * 256, 0);
  }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string print_file() { return print_file_since(kSpecInPrint, dir_ / "print.out", seen_); }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }
  // A type-8 record: Hs, T, direction (deg), phase (rad), depth; header from item 9.
  std::vector<double> record(double hs, double T, std::vector<double> head, bool second = false) {
    std::vector<double> w(9 + (second ? 8202220 : 202220) + 10, 0.0);
    const double items[] = {8, hs / 2, T, 30.0, 0.4, 0.0, 40.0, 0};
    for (int i = 0; i < 8; ++i) w[static_cast<std::size_t>(i)] = items[i];
    for (std::size_t i = 0; i < head.size(); ++i) w[8 + i] = head[i];
    return w;
  }
  int init(std::vector<double>& w) {
    int size = 0, ierr = 0;
    LOAI08(w.data(), "INIT", size, ctx_.data(), icfile_.data(), kSpecInPrint, ierr);
    return ierr;
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string file = (dir_ / name).string();
    std::ofstream(file) << text;
    return file;
  }
  fs::path dir_;
  std::istringstream in_;
  std::ostringstream out_;
  std::size_t seen_ = 0;
  std::vector<std::int32_t> ctx_;
  std::vector<std::int32_t> icfile_;
};

TEST_F(SpectralWaveInput, PiersonMoskowitzSeaFromTheGeometricGrid) {
  // S5 = 0 takes grid type 2: 41 components asked, 40 made.
  const double hs = 4.0, tz = 8.0, tmin = 3.0, tmax = 25.0;
  auto w = record(hs, tz, {41, 1, tmin, tmax, 0, 0, 0, 0, 0});
  ASSERT_EQ(init(w), 0) << print_file();
  const int j = 9, c = j + 10, n = 40;
  EXPECT_EQ(w[j - 1], 202220.0);
  EXPECT_EQ(w[j], 40.0);         // S1 now the number generated
  EXPECT_EQ(w[j + 4], 2.0);      // S5 set to grid type 2
  EXPECT_EQ(w[c + 4 * n - 1], -9877.0);
  const double tail[] = {6, 4.0 * n + 10, 10.0 * n + 10, 10.0 * n + 10, 10.0 * n + 10};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w[c + 4 * n + i], tail[i]) << i;
  // The full header copy behind the wave-number block.
  EXPECT_EQ(w[c + 10 * n + 10 - 1], 40.0);
  EXPECT_EQ(w[c + 10 * n + 10 + 3 - 1], tmax);
  // Each component carries the energy of its interval: A^2/2 summed is the
  // closed-form energy between 2 pi/Tmax and 2 pi/Tmin.
  double energy = 0.0;
  for (int k = 0; k < n; ++k) {
    const double A = w[c - 1 + 4 * k], om = w[c + 4 * k];
    energy += A * A / 2.0;
    EXPECT_NEAR(w[c + 2 + 4 * k], 30.0 * 0.017453277777777776, 1e-15);
    // Deep water (40 m against L0 = 61.638/w^2): k = 2 pi/L0.
    const double L0 = 61.638 / (om * om);
    if (40.0 / L0 >= 0.5) {
      EXPECT_NEAR(w[c + 4 * n + 10 + 6 * k - 1], 6.28319 / L0, 1e-12);
    }
    EXPECT_NEAR(w[c + 4 * n + 10 + 6 * k], 40.0 / L0, 1e-12);
  }
  EXPECT_NEAR(energy, pm_band(hs, tz, 6.28318 / tmax, 6.28318 / tmin), 2e-3 * energy);
  EXPECT_NE(terminal().find("Special Data generated for Spectr Wave"), std::string::npos);
}

TEST_F(SpectralWaveInput, TwoSeasOfOnePhaseGetDifferentPhases) {
  auto a = record(4.0, 8.0, {10, 2, 4, 20, 1, 3.3, 0, 0, 0});
  auto b = a;
  ASSERT_EQ(init(a), 0);
  ASSERT_EQ(init(b), 0);
  std::vector<double> pa, pb;
  for (int k = 0; k < 10; ++k) {
    pa.push_back(a[19 + 4 * k + 1]);
    pb.push_back(b[19 + 4 * k + 1]);
    EXPECT_EQ(a[19 + 4 * k - 1], b[19 + 4 * k - 1]);  // same amplitudes
  }
  EXPECT_NE(pa, pb);
  // Whole degrees.
  for (double p : pa) {
    const double deg = p * 180.0 / 3.14159;
    EXPECT_NEAR(deg, std::round(deg), 1e-9);
  }
}

TEST_F(SpectralWaveInput, ComponentFile) {
  const std::string file = write("comps.txt",
                                 "# number amplitude period direction phase\n"
                                 "1 0.5 10.0 90.0 45.0\n"
                                 "2 0.25 8.0 0.0 0.0\n"
                                 "3 0.1 5.0 180.0 90.0\n");
  auto w = record(4.0, 8.0, {3, 5, 4, 20, 1, 0, 0, 0, 0});
  in_.str(file + "\n");
  ASSERT_EQ(init(w), 0) << print_file();
  EXPECT_NE(terminal().find("Give Wave Component File            :  "), std::string::npos);
  const int c = 19;
  EXPECT_EQ(w[c - 1], 0.5);
  EXPECT_NEAR(w[c], 6.28318 / 10.0, 1e-15);
  EXPECT_NEAR(w[c + 1], 45.0 * 0.017453277777777776, 1e-15);
  EXPECT_NEAR(w[c + 2], 90.0 * 0.017453277777777776, 1e-15);
  EXPECT_EQ(w[c + 8 - 1], 0.1);

  // Four asked, three given.
  auto more = record(4.0, 8.0, {4, 5, 4, 20, 1, 0, 0, 0, 0});
  in_.clear();
  in_.str(file + "\n");
  EXPECT_LT(init(more), 0);
  const std::string print = print_file();
  EXPECT_NE(print.find("*** ERROR in INP_0203   ***\nToo few Freqs specified      :\n"
                       "Found   /   Max Specified     :          3         4\n"),
            std::string::npos)
      << print;
  EXPECT_NE(print.find("*** ERROR IN LOAI08 ***"), std::string::npos);
}

TEST_F(SpectralWaveInput, PeriodOutsideTheRangeStopsTheInput) {
  auto w = record(4.0, 22.0, {10, 1, 4, 20, 1, 0, 0, 0, 0});
  EXPECT_LT(init(w), 0);
  const std::string print = print_file();
  EXPECT_NE(print.find("*** ERROR IN Loai08c  ***\n   T_Max is smaller than Tp \n"), std::string::npos);
  EXPECT_NE(print.find("*** ERROR IN LOAI08a ***"), std::string::npos);
  EXPECT_NE(print.find("*** ERROR IN LOAI08 ***"), std::string::npos);
}

TEST_F(SpectralWaveInput, SecondOrderTablesMustFitTheRecord) {
  // A ten-word header and second-order terms: 19 + 10n + 2n^2 + 10 words
  // fit 8202220 up to n = 2022.
  ctx_[9] = 1;
  auto fits = record(4.0, 8.0, {2022, 1, 4, 20, 1, 0, 0, 0, 0}, true);
  ASSERT_EQ(init(fits), 0) << print_file();
  const int c = 19, n = 2022;
  EXPECT_EQ(fits[8], 8202220.0);
  EXPECT_EQ(fits[c + 4 * n + 5 - 1], 10.0 * n + 10 + 2.0 * n * n);  // IPSPECDA
  // The corrected amplitudes are in row 3 of the wave-number block, none
  // above its first-order amplitude.
  double largest = 0.0;
  for (int k = 0; k < n; ++k) {
    const double corrected = fits[c + 4 * n + 10 + 6 * k + 2 - 1];
    EXPECT_LE(corrected, fits[c - 1 + 4 * k] + 1e-12);
    largest = std::max(largest, corrected);
  }
  EXPECT_GT(largest, 0.0);

  auto over = record(4.0, 8.0, {2023, 1, 4, 20, 1, 0, 0, 0, 0}, true);
  EXPECT_LT(init(over), 0);
  EXPECT_NE(print_file().find("*** ERROR IN LOAI08 ***\n   Too many wave components     :       2023\n"
                              "   Limit                        :       2022\n"),
            std::string::npos);
}

TEST_F(SpectralWaveInput, DirectionalSpectrumFile) {
  // Two directions (from 0 and 90 degrees: travelling to 180 and 270), two
  // frequency rows. Full spectrum (option 1): one component per cell above
  // the threshold, amplitude sqrt(2 E df dtheta pi/180).
  const std::string file = write("dnmi.txt",
                                 "WIND SPECTRUM\n"
                                 "0 90\n"
                                 "0.1 0.01 4.0 1.0\n"
                                 "0.2 0.02 2.0 0.0\n");
  auto full = record(4.0, 8.0, {0, 3, 4, 20, 30, 1, 1e-6, 1, 0});
  in_.str(file + "\n");
  ASSERT_EQ(init(full), 0) << print_file();
  EXPECT_EQ(full[9], 3.0);  // S1: three cells carry energy
  const double dth = 90.0 * 3.14159 / 180.0;
  EXPECT_NEAR(full[18], std::sqrt(2.0 * 4.0 * 0.01 * dth), 1e-12);
  EXPECT_NEAR(full[21], 180.0 * 0.017453277777777776, 1e-12);  // travelling to 180 degrees
  const std::string t = terminal();
  EXPECT_NE(t.find("Give Wave Energy Spectrum File      :  "), std::string::npos);
  EXPECT_NE(t.find(" Number of Freqs      :          2\n Number of Directions :          2\n"), std::string::npos);

  // Window-weighted (option 0): heading 180 with a 60 degree window takes
  // 60/90 of the sector at 180 degrees; the components share that energy.
  auto window = record(4.0, 8.0, {6, 3, 4, 20, 60, 0, 0, 0, 0});
  window[3] = 180.0;  // heading
  in_.clear();
  in_.str(file + "\n");
  ASSERT_EQ(init(window), 0) << print_file();
  EXPECT_EQ(window[9], 6.0);

  // A name that does not open is asked again; the end of the terminal input
  // ends the questions with a failure instead of asking forever.
  auto missing = record(4.0, 8.0, {0, 3, 4, 20, 30, 1, 1e-6, 1, 0});
  in_.clear();
  in_.str((dir_ / "none.txt").string() + "\n");
  EXPECT_LT(init(missing), 0);
  EXPECT_NE(terminal().find("*** ERROR Opening File: " + (dir_ / "none.txt").string() + "\n      Try once more !\n"),
            std::string::npos);
  EXPECT_NE(print_file().find("*** ERROR IN LOAI08a ***"), std::string::npos);
}

TEST(SpectralPhases, GeneratorInWholeDegrees) {
  // x1 from seed 17 by hand: u = 343 * 17 = 5831; x = (343 u + 344) mod
  // 17256 = 2000377 mod 17256 = 15937; phase = 360 * 15937 / 17256 = 332.
  std::int32_t one[1];
  WCSORT(17, 1, one);
  EXPECT_EQ(one[0], 332);
  std::vector<std::int32_t> p(50);
  WCSORT(1234, 50, p.data());
  for (int v : p) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 360);
  }
}

}  // namespace
}  // namespace zanto
