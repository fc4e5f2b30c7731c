// The wave table of a load case (regular and spectral records), the
// crest/trough check of a regular wave, the searches for crests, troughs and
// cycles in time, and the shift of a spectral sea.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "loads/waves/wave_record_services.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Everything (print and terminal) goes to the captured terminal unit.
constexpr int kWaveLpu = kUnitTerminalOut;

// A regular wave record: code, amplitude, period, direction (deg), phase
// (rad), surface level, depth, then an optional amplitude curve of (x,
// factor) points and two words of special data.
std::vector<double> regular_wave(double code, double a, double T, double dir, double phase,
                                 const std::vector<double>& curve = {}) {
  std::vector<double> r = {code, a, T, dir, phase, 2.5, 30.0,
                           static_cast<double>(curve.size() / 2)};
  r.insert(r.end(), curve.begin(), curve.end());
  r.resize(r.size() + 4, 0.0);
  return r;
}

// An amplitude factor falling linearly in time at the origin (the curve is
// read at x - 1.56 T t): 1 at t = 0, 1 - 0.0078 t for T = 10.
const std::vector<double> kFallingCurve = {-1000.0, 0.5, 0.0, 1.0};

struct SpectralComponent {
  double a, omega, phase, dir;
};

// A spectral record (type 8) with its components and full header: spectrum
// kind, period range, grid type, word 6 and the grid-parameter words.
std::vector<double> spectral_wave(int kind, double tlow, double tup, int grid, double word6,
                                  const std::vector<SpectralComponent>& comps,
                                  const std::vector<double>& grid_words = {}, int n = -1) {
  if (n < 0) n = static_cast<int>(comps.size());
  std::vector<double> r = {8, 2.0, 8.0, 0, 0, 0, 30, 0};
  const double head[9] = {double(n), double(kind), tlow, tup, double(grid), word6, 0, 0, 0};
  r.push_back(0);  // item 9: the special-data count
  r.insert(r.end(), head, head + 9);
  for (const SpectralComponent& c : comps) r.insert(r.end(), {c.a, c.omega, c.phase, c.dir});
  r.insert(r.end(), {-9877, 6, 4.0 * n + 10, 10.0 * n + 10, 10.0 * n + 10, 10.0 * n + 10, 0, 0,
                     0, 0});
  r.resize(r.size() + 6 * n, 0.0);
  r.insert(r.end(), head, head + 6);  // word 7 on: the grid-parameter words
  r.insert(r.end(), grid_words.begin(), grid_words.end());
  r.resize(r.size() + 4, 0.0);
  return r;
}

std::string table(const std::vector<double>& rec, int header, int& ierr, int lc = 7) {
  const std::int32_t pos[1] = {1};
  ierr = 0;
  PriWDa_2(1, pos, rec.data(), lc, header, kWaveLpu, ierr);
  return {};
}

class WaveTable : public TerminalTest {
 protected:
  std::string print(const std::vector<double>& rec, int header, int& ierr) {
    table(rec, header, ierr);
    return printed();
  }
};

TEST_F(WaveTable, RegularWaveLineWithCrestTroughAndSkewness) {
  int ierr = 0;
  const std::string out = print(regular_wave(1.0, 1.5, 10.0, 30.0, 0.5), 1, ierr);
  EXPECT_EQ(ierr, 0);
  // Height 2a = 3.0, phase 0.5 rad = 28.6 deg; crest and trough of a sine
  // wave are +-a, its skewness 1/2.
  EXPECT_EQ(out,
            "\n\n\n"
            "     --------------  W A V E  &  C U R R E N T      ------------\n\n"
            "            Load   Wave     Wave   Wave   Wave  Phase  Surf    Depth\n"
            "            Case   Type    Height Period  Dir          Level        \n"
            "              7   Airy_X     3.0  10.0     30     29    2.50   30.00\n\n"
            "            Wave Crest    :         1.50\n"
            "            Wave Trough   :        -1.50\n"
            "            Wave Skewness :         0.50\n");
}

TEST_F(WaveTable, OnlyWaveKindsAreListedUnderTheirNames) {
  struct Case {
    double code;
    const char* name;  // nullptr: not listed
  };
  const Case cases[] = {{1.0, "Airy_X"}, {1.1, "Airy_S"}, {1.2, "Airy  "}, {3.0, "User  "},
                        {5.0, nullptr},  {6.0, nullptr},  {7.0, nullptr},  {1001.0, nullptr}};
  for (const Case& c : cases) {
    int ierr = 0;
    const std::string out = print(regular_wave(c.code, 1.0, 10.0, 0.0, 0.0), 0, ierr);
    EXPECT_EQ(ierr, 0) << c.code;
    if (c.name == nullptr) {
      EXPECT_EQ(out, "") << c.code;
    } else {
      EXPECT_EQ(out.find("              7   " + std::string(c.name) + "     2.0  10.0"), 0u)
          << c.code << "\n"
          << out;
    }
  }
}

TEST_F(WaveTable, CrestAndTroughAgainstTheHeight) {
  // Elevation over height d: within 0.99..1.01 scaled to span H silently;
  // beyond it the terminal line, unless the record has an amplitude curve.
  const std::string kMismatch = " Wave Elevation vs height error \n";
  struct Case {
    std::vector<double> rec;
    double crest, trough, skewness;
    bool message;
  };
  const Case cases[] = {
      // Amplitude factor 0.995: d = 0.995, scaled back to +-1.
      {regular_wave(1.0, 1.0, 10.0, 0.0, 0.0, {-1.0e6, 0.995, 1.0e6, 0.995}), 1.0, -1.0, 0.5,
       false},
      // Factor 1.02 with the curve: kept as sampled, no message.
      {regular_wave(1.0, 1.0, 10.0, 0.0, 0.0, {-1.0e6, 1.02, 1.0e6, 1.02}), 1.02, -1.02, 0.51,
       false},
      // A user wave has no elevation here: d = 0, the message, zeros.
      {regular_wave(3.0, 1.0, 10.0, 0.0, 0.0), 0.0, 0.0, 0.0, true},
      // Height 0: skewness 0, nothing to compare.
      {regular_wave(1.0, 0.0, 10.0, 0.0, 0.0), 0.0, 0.0, 0.0, false},
  };
  for (const Case& c : cases) {
    double h = 0, crest = 0, trough = 0, skew = -1;
    int ierr = 0;
    PriWav01(c.rec.data(), h, crest, trough, skew, kWaveLpu, ierr);
    const std::string out = printed();
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(h, 2.0 * c.rec[1]);
    EXPECT_NEAR(crest, c.crest, 1e-9) << c.rec[0] << " " << c.rec[9];
    EXPECT_NEAR(trough, c.trough, 1e-9) << c.rec[0] << " " << c.rec[9];
    EXPECT_NEAR(skew, c.skewness, 1e-9);
    EXPECT_EQ(out == kMismatch, c.message) << out;
  }
}

TEST_F(WaveTable, SpectralDataComponentsAndEmptySpectrumTable) {
  // Spectrum kind 3 (its table has a heading and no rows), grid type 1
  // between 5 and 20 s with three components at 10, 20 and 25 degrees.
  constexpr double kDeg = 0.017453292519943295;
  const std::vector<SpectralComponent> comps = {{1.0, 0.5, 10 * kDeg, 0.0},
                                                {0.5, 1.0, 20 * kDeg, 90 * kDeg},
                                                {0.25, 2.0, 25 * kDeg, 0.0}};
  int ierr = 0;
  const std::string out = print(spectral_wave(3, 5.0, 20.0, 1, 0.0, comps), 0, ierr);
  EXPECT_EQ(ierr, 0) << out;
  const std::string expected =
      "              7   Spect      4.0   8.0      0      0    0.00   30.00\n"
      "\n\n\n"
      "     --------------     Irregular Wave  Data     ---------------\n\n"
      "            Specter Type                  : DNMI                  \n"
      "            Number of frequencies         :        3\n"
      "            Lowest Period                 :      5.0\n"
      "            Upper  Period                 :     20.0\n"
      "            Grid Type                     : Equal dOmega          \n"
      // (n - 1) Tlow Tup / (Tup - Tlow) = 2 * 100 / 15
      "            Max SimLen before repeating   :     13.3\n"
      "\n\n"
      "     ------------   W a v e  C o m p o n e n t s  --------------\n\n"
      "            Comp     Amplitude   Period   Dir   Phase       \n"
      "              1         1.000   12.566      0     10\n"
      "              2         0.500    6.283     90     20\n"
      "              3         0.250    3.142      0     25\n"
      "\n\n"
      // 1 + 0.25 + 0.0625
      "            Sum of Amplitudes Square      :      1.3\n"
      // (sin 10 + 0.5 sin 20 + 0.25 sin 25) / 2
      "            Amplitude at Time=0 / H/2     :    0.225\n"
      // 55 / 3 in whole numbers
      "            Average Phase                 :       18\n"
      " Spec Typ       3\n\n\n"
      "     ------------   Print of Wave Specter, S(w)   --------------\n\n"
      "            Specter Type                  : DNMI                  \n\n"
      "            Frq [rad/s]      S(w)       Period [s] \n";
  EXPECT_EQ(out, expected);
}

TEST_F(WaveTable, RepeatLengthOfAHundredEqualSteps) {
  std::vector<SpectralComponent> comps(100, {0.1, 1.0, 0.0, 0.0});
  int ierr = 0;
  const std::string out = print(spectral_wave(3, 5.0, 20.0, 1, 0.0, comps), 0, ierr);
  EXPECT_EQ(ierr, 0);
  // 99 * 5 * 20 / 15
  EXPECT_NE(out.find("            Max SimLen before repeating   :    660.0\n"), std::string::npos)
      << out;
}

TEST_F(WaveTable, GridParametersAndReadInComponents) {
  const std::vector<SpectralComponent> comps = {{1.0, 1.0, 0.0, 0.0}, {1.0, 1.0, 0.0, 0.0}};
  {
    // Grid 4: two peaks at 8 and 12 s, density 3.4 and power 1.6 printed
    // as whole numbers.
    int ierr = 0;
    const std::string out =
        print(spectral_wave(3, 5.0, 20.0, 4, 0.0, comps, {2, 3.4, 1.6, 8.0, 12.0}), 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NE(out.find("            Number of Peaks               :        2\n"
                       "            Density Factor around peaks   :      3.0\n"
                       "            Power in factor (T**Power)    :      2.0\n"
                       "            Peak Periods for high density :      8.0    12.0\n"),
              std::string::npos)
        << out;
  }
  {
    // Grid 5: intervals with shares 1 and 3 of 2 components.
    int ierr = 0;
    const std::string out = print(
        spectral_wave(3, 5.0, 20.0, 5, 0.0, comps, {2, 5.0, 10.0, 1.0, 10.0, 20.0, 3.0}), 0,
        ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NE(out.find("            Number of Intervals           :        2\n\n"
                       "                         T1        T2    RelativeComps    nComp   \n"
                       "                         5.0      10.0      25.0 %          1\n"
                       "                        10.0      20.0      75.0 %          2\n"),
              std::string::npos)
        << out;
  }
  {
    // More than 200 grid words: the print fails after what it wrote.
    int ierr = 0;
    std::vector<double> words = {198, 1, 1};
    words.resize(201, 10.0);
    const std::string out = print(spectral_wave(3, 5.0, 20.0, 4, 0.0, comps, words), 0, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_NE(out.find("Grid Type                     : Higher dens at peaks"), std::string::npos);
    EXPECT_NE(out.find("*** ERROR IN PriWDa_2 ***\n"), std::string::npos) << out;
  }
  {
    // Read-in components: no period lines, no grid type, no spectrum
    // table; the terminal line of the table is still written.
    int ierr = 0;
    const std::string out = print(spectral_wave(5, 5.0, 20.0, 2, 0.0, comps), 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(out.find("Lowest Period"), std::string::npos);
    EXPECT_EQ(out.find("Grid Type"), std::string::npos);
    EXPECT_EQ(out.find("Print of Wave Specter"), std::string::npos);
    EXPECT_NE(out.find(" Spec Typ       5\n"), std::string::npos);
  }
}

TEST_F(WaveTable, SpectrumTableRowsOfAJonswapSea) {
  // Hs = 2 x item 2 = 4, Tp = item 3 = 8, gamma 3.3, periods 9 and 7: one
  // row per period, the density by the JONSWAP formula computed here with
  // its single-precision constants.
  const std::vector<SpectralComponent> comps = {{1.0, 1.0, 0.0, 0.0}, {1.0, 1.0, 0.0, 0.0}};
  int ierr = 0;
  const std::string out = print(spectral_wave(2, 7.0, 9.0, 2, 3.3, comps), 0, ierr);
  EXPECT_EQ(ierr, 0) << out;
  const double hs = 4.0, tp = 8.0, gamma = 3.3;
  const double wp = 6.2831853 / tp;
  for (double T : {9.0, 7.0}) {
    const double w = 6.28319 / T;
    const double sigma = w < wp ? sp(0.07) : sp(0.09);
    const double r = std::exp(-std::pow(w / wp - 1.0, 2) / (2 * sigma * sigma));
    const double S = sp(5.061) * (1 - sp(0.287) * std::log(gamma)) * hs * hs * std::pow(tp, -4) *
                     96.2361 * std::pow(w, -5) * std::exp(-1.25 * std::pow(wp / w, 4)) *
                     std::pow(gamma, r);
    char row[64];
    std::snprintf(row, sizeof row, "          %12.3f%12.3f%12.3f\n", w, S, T);
    EXPECT_NE(out.find(row), std::string::npos) << row << out;
  }
}

// ---- Shift of a spectral sea ------------------------------------------------

TEST_F(WaveTable, SpectralSeaShiftedInTime) {
  std::vector<double> rec = spectral_wave(3, 5.0, 20.0, 1, 0.0, {{1.0, 0.5, 0.1, 0.0},
                                                                 {1.0, 2.0, 0.2, 0.0}});
  int ierr = 0;
  Loai08g(3.0, rec.data(), kWaveLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(rec[18 + 2], 0.1 - 1.5);
  EXPECT_DOUBLE_EQ(rec[22 + 2], 0.2 - 6.0);

  std::vector<double> airy = regular_wave(1.0, 1.0, 10.0, 0.0, 0.3);
  const std::vector<double> before = airy;
  Loai08g(3.0, airy.data(), kWaveLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(airy, before);
  EXPECT_EQ(printed(), "*** ERROR IN Loai08g ***\nIllegal Load Type      :          1\n");
}

// ---- Searches in time --------------------------------------------------------

// Wave number of the Airy wave by Newton on w^2 = g k tanh(k d).
double airy_wave_number(double T, double d) {
  const double w = 2.0 * 3.14159265358979 / T, g = 9.81;
  double k = w * w / g;
  for (int i = 0; i < 100; ++i) {
    const double f = g * k * std::tanh(k * d) - w * w;
    const double df = g * std::tanh(k * d) + g * k * d / std::pow(std::cosh(k * d), 2);
    k -= f / df;
  }
  return k;
}

class TimeSearch : public TerminalTest {
 protected:
  // eta = (1 - 0.0078 t) sin(2 pi t / 10): each crest and trough lower
  // than the one before.
  std::vector<double> wave = regular_wave(1.0, 1.0, 10.0, 0.0, 0.0, kFallingCurve);
  const double point[3] = {0.0, 0.0, 0.0};
  const double still[2] = {0.0, 0.0};
};

TEST_F(TimeSearch, NthCrestAndTroughOnePerWave) {
  struct Case {
    int n;
    double crest, trough;
  };
  // Without the merge of one slot per wave, rank 2 would be the sample
  // beside the first crest. Crests of a regular wave lie exactly one period
  // apart, the border of the merge: the step 0.25 hits them exactly.
  for (const Case c : {Case{1, 2.5, 7.5}, Case{2, 12.5, 17.5}, Case{3, 22.5, 27.5}}) {
    int ierr = 0;
    const double crest = GtMxElev(0.0, 30.0, 0.25, wave.data(), 0, still, point, c.n, 0, ierr);
    const double trough = GtMinElev(0.0, 30.0, 0.25, wave.data(), 0, still, point, c.n, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(crest, c.crest) << c.n;
    EXPECT_EQ(trough, c.trough) << c.n;
  }
  int ierr = 0;
  EXPECT_EQ(GtMxElev(0.0, 30.0, 0.1, wave.data(), 0, still, point, 0, 0, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
  // Three crests in the window: a fourth is not there.
  EXPECT_EQ(GtMxElev(0.0, 30.0, 0.25, wave.data(), 0, still, point, 4, kWaveLpu, ierr), 0.0);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "*** ERROR IN GtMxElev ***\n"
            "   Rank asked for                  :          4\n"
            "   Extremes found in the window    :          3\n");
}

TEST_F(TimeSearch, CrestOfATravellingPointTroughAtAFixedOne) {
  // A point moving with vx = 1 against the wave sees
  // sin((w + k vx) t): the first crest at (pi/2) / (w + k).
  const std::vector<double> airy = regular_wave(1.0, 1.0, 10.0, 0.0, 0.0);
  const double vel[2] = {1.0, 0.0};
  const double w = 2.0 * 3.14159265358979 / 10.0, k = airy_wave_number(10.0, 30.0);
  int ierr = 0;
  const double crest = GtMxElev(0.0, 5.0, 0.001, airy.data(), 0, vel, point, 1, 0, ierr);
  EXPECT_NEAR(crest, (3.14159265358979 / 2.0) / (w + k), 0.002);
  // The trough search stays at the point: 7.5 s whatever the velocity.
  const double trough = GtMinElev(0.0, 10.0, 0.001, airy.data(), 0, vel, point, 1, 0, ierr);
  EXPECT_NEAR(trough, 7.5, 0.002);
  EXPECT_EQ(ierr, 0);
}

TEST_F(TimeSearch, DumpedSamplesAndRefusedSteps) {
  int ierr = 0;
  GtMxElev(0.0, 0.2, 0.1, wave.data(), 1, still, point, 1, kWaveLpu, ierr);
  EXPECT_EQ(printed(),
            "                       0.000      0.000\n"
            "                       0.100      0.063\n");
  for (const double dt : {0.0, -0.1}) {
    ierr = 0;
    EXPECT_EQ(GtMinElev(0.0, 30.0, dt, wave.data(), 0, still, point, 1, kWaveLpu, ierr), 0.0);
    EXPECT_EQ(ierr, -1);
    EXPECT_NE(printed().find("*** ERROR IN GtMinElev ***\n"), std::string::npos);
  }
  ierr = 0;
  GtMxElev(0.0, 30.0, 0.1, wave.data(), 0, still, point, 101, kWaveLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("*** ERROR IN GtMxElev ***\n"), std::string::npos);
}

TEST(WaveCycles, ExtremesOfASeries) {
  struct Case {
    std::vector<double> y;
    std::vector<double> x;
    std::vector<std::int32_t> at;
  };
  const Case cases[] = {
      {{1, 3, 3, 2}, {3}, {3}},  // a flat top is taken at its last sample
      {{2, 2, 2, 2}, {}, {}},
      {{0, 1, 0, -1, 0}, {1, -1}, {2, 4}},
      {{0, -1, -1, 0}, {-1}, {3}},
  };
  for (const Case& c : cases) {
    std::vector<double> x(c.y.size(), 0.0);
    std::vector<std::int32_t> at(c.y.size(), 0);
    int m = -1;
    Cyc_PeakChk(c.y.data(), static_cast<int>(c.y.size()), x.data(), m, at.data());
    ASSERT_EQ(m, static_cast<int>(c.x.size()));
    for (int i = 0; i < m; ++i) {
      EXPECT_EQ(x[i], c.x[i]);
      EXPECT_EQ(at[i], c.at[i]);
    }
  }
}

TEST(WaveCycles, CyclesPairedAsTheyComeAndRanked) {
  // Extremes 1, -1, 2, -0.5 at samples 2, 4, 6, 8: cycles 2.0 and 2.5.
  const double x[] = {1.0, -1.0, 2.0, -0.5};
  const std::int32_t at[] = {2, 4, 6, 8};
  const double times[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  double t = -1, h = -1;
  EXPECT_EQ(rank_wave_cycles(x, at, 4, times, 1, t, h), 2);
  EXPECT_EQ(h, 2.5);
  EXPECT_EQ(t, 7.0);
  EXPECT_EQ(rank_wave_cycles(x, at, 4, times, 2, t, h), 1);
  EXPECT_EQ(h, 2.0);
  EXPECT_EQ(t, 3.0);
  EXPECT_EQ(rank_wave_cycles(x, at, 4, times, 3, t, h), 0);
}

TEST_F(TimeSearch, HighestCycleOfAFallingWave) {
  // The first crest (t 2.5) and trough (t 7.5) form the highest cycle.
  int ierr = 0;
  double t = -1, h = -1;
  GtMxCyc(0.0, 30.0, 0.1, wave.data(), 0, still, t, h, point, 1, kWaveLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(t, 7.5, 0.06);
  EXPECT_NEAR(h, (1 - 0.0078 * 2.5) + (1 - 0.0078 * 7.5), 2e-3);
  // 300 samples, three crests and three troughs.
  EXPECT_EQ(printed(),
            "\n\n Number of steps in Time Series:         300\n"
            " Number of extremes            :           6\n");
  GtMxCyc(0.0, 30.0, 0.1, wave.data(), 0, still, t, h, point, 4, kWaveLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(t, 0.0);
}

}  // namespace
}  // namespace zanto
