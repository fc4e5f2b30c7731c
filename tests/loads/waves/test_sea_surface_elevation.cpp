// Sea-surface elevation of the wave records: the dispatch by load type, the
// Airy elevation in its three depth regimes, the amplitude curve and the
// elevation of the nonlinear theories; the dispersion relation behind the
// wave length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "loads/waves/load_type_sizes.h"
#include "loads/waves/sea_surface_elevation.h"
#include "loads/waves/wave_dispersion.h"
#include "platform/process.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kSeaLpu = kUnitTerminalOut;
const double kSeaPi = std::acos(-1.0);

// The wave number of omega^2 = g k tanh(k d) by bisection, independent of
// the program's Newton steps.
double sea_bisected_k(double omega, double d, double g) {
  double lo = 1e-9, hi = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (g * mid * std::tanh(mid * d) < omega * omega ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// An Airy record: amplitude a, period T, direction dir (degrees), phase,
// still-water level 0, depth d, no amplitude curve, special-data word.
std::vector<double> sea_airy(double a, double T, double d, double dir = 0.0, double phase = 0.0) {
  return {1.0, a, T, dir, phase, 0.0, d, 0.0, 0.0};
}

class SeaSurface : public TerminalTest {};

TEST(WaveDispersion, WaveNumberSatisfiesTheDispersionRelation) {
  struct Case {
    double T, d;
  };
  for (const Case& c : {Case{15, 20}, Case{20, 40}, Case{8, 200}, Case{4, 1}, Case{10, 60}}) {
    const double omega = 2 * kSeaPi / c.T;
    EXPECT_NEAR(dispersion_wave_number(omega, c.d, 9.81), sea_bisected_k(omega, c.d, 9.81),
                1e-12)
        << c.T << " " << c.d;
  }
  // T 15 s in 20 m: 0.03181, not the 0.04164 of three fixed-point steps.
  EXPECT_NEAR(dispersion_wave_number(2 * kSeaPi / 15, 20, 9.81), 0.03181, 5e-6);
  EXPECT_EQ(dispersion_wave_number(0.0, 20, 9.81), 0.0);
}

TEST(WaveDispersion, DepthRegimesOfTheAiryWaveLength) {
  // L0 = g T^2 / 2 pi; deep above 0.5 (L0), the dispersion relation up to
  // 0.5 inclusive, in the shallow regime below d/L0 = 0.05 as well (the
  // long-wave sqrt(g d) T would be 2.7 % longer at 0.0499).
  const double g = 9.81, T = 10.0;
  const double l0 = g * T * T / 6.2831854;
  struct Case {
    double ratio;
    AiryRegime regime;
  };
  for (const Case& c : {Case{0.01, AiryRegime::Shallow}, Case{0.0499, AiryRegime::Shallow},
                        Case{0.05, AiryRegime::Intermediate}, Case{0.3, AiryRegime::Intermediate},
                        Case{0.5, AiryRegime::Intermediate}, Case{0.5001, AiryRegime::Deep}}) {
    const double d = c.ratio * l0;
    const AiryWaveLength wl = airy_wave_length(T, d, g);
    EXPECT_EQ(wl.regime, c.regime) << c.ratio;
    double expected = l0;
    if (c.regime != AiryRegime::Deep)
      expected = 6.2831854 / sea_bisected_k(6.2831854 / T, d, g);
    EXPECT_NEAR(wl.length, expected, 1e-9 * expected) << c.ratio;
  }
}

TEST_F(SeaSurface, DispatchByLoadType) {
  // Types without an elevation give 0 and say nothing.
  const double point[4] = {3.0, 4.0, -1.0, 9.81};
  for (double type : {3.0, 10.0, 13.0, 1001.0, 0.0}) {
    std::vector<double> rec = sea_airy(2.0, 8.0, 50.0);
    rec[0] = type;
    int ierr = 0;
    EXPECT_EQ(SEALEV(1.0, rec.data(), point, kSeaLpu, ierr), 0.0) << type;
    EXPECT_EQ(ierr, 0) << type;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SeaSurface, WrongTypeInTheTypeRoutine) {
  struct Case {
    double (*fn)(double, const double*, const double*, int, int&);
    const char* name;
    double type;
  };
  const Case cases[] = {{SEAL01, "SEAL01", 2.0}, {SEAL05, "SEAL05", 1.0},
                        {SEAL02, "SEAL02", 4.0}, {SEAL04, "SEAL04", 1.0},
                        {SEAL06, "SEAL06", 7.0}, {SEAL07, "SEAL07", 6.0},
                        {SEAL11, "SEAL11", 1.0}};
  const double point[4] = {0, 0, 0, 9.81};
  for (const Case& c : cases) {
    std::vector<double> rec = sea_airy(1.0, 8.0, 50.0);
    rec[0] = c.type;
    int ierr = -3;
    c.fn(0.0, rec.data(), point, kSeaLpu, ierr);
    EXPECT_EQ(ierr, -4) << c.name;
    EXPECT_EQ(printed(), std::string("*** ERROR IN ") + c.name +
                             " ***\nIllegal Load Type      :      " +
                             std::to_string(static_cast<int>(c.type)) + "\n");
  }
}

TEST_F(SeaSurface, AiryElevationInTheThreeRegimes) {
  // eta = A sin(omega t - phase - k x'), x' along the direction; the
  // expected k in the test: shallow and intermediate the bisected
  // dispersion relation, deep omega^2 / g.
  const double g = 9.81, T = 10.0;
  const double l0 = g * T * T / (2 * kSeaPi);
  struct Case {
    const char* what;
    double d, k;
  };
  const double dsh = 0.01 * l0;
  const Case cases[] = {
      {"shallow", dsh, sea_bisected_k(2 * kSeaPi / T, dsh, g)},
      {"intermediate", 20.0, sea_bisected_k(2 * kSeaPi / T, 20.0, g)},
      {"deep", 200.0, std::pow(2 * kSeaPi / T, 2) / g},
  };
  for (const Case& c : cases) {
    // Direction 30 degrees; the point lies 17 m along it and 5 m across.
    const double b = 30.0 * kSeaPi / 180.0;
    const double xp = 17.0;
    const double point[4] = {xp * std::cos(b) - 5 * std::sin(b), xp * std::sin(b) + 5 * std::cos(b),
                             -3.0, g};
    const std::vector<double> rec = sea_airy(1.5, T, c.d, 30.0, 0.4);
    for (double t : {0.0, 2.5, 7.0}) {
      int ierr = 0;
      const double eta = SEALEV(t, rec.data(), point, kSeaLpu, ierr);
      EXPECT_NEAR(eta, 1.5 * std::sin(2 * kSeaPi / T * t - 0.4 - c.k * xp), 2e-6)
          << c.what << " t=" << t;
      EXPECT_EQ(ierr, 0);
    }
  }
  // T 15 s in 20 m: a quarter wave length further on, the converged wave
  // number puts the elevation a quarter period later.
  const std::vector<double> rec = sea_airy(1.0, 15.0, 20.0, 0.0, -kSeaPi / 2);
  const double k = sea_bisected_k(2 * kSeaPi / 15, 20.0, g);
  const double p[4] = {kSeaPi / 2 / k, 0.0, 0.0, g};
  int ierr = 0;
  EXPECT_NEAR(SEALEV(15.0 / 4, rec.data(), p, kSeaLpu, ierr), 1.0, 1e-6);
  // A point record without gravity is taken with 9.81.
  const double p0[4] = {kSeaPi / 2 / k, 0.0, 0.0, 0.0};
  EXPECT_NEAR(SEALEV(15.0 / 4, rec.data(), p0, kSeaLpu, ierr), 1.0, 1e-6);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(SeaSurface, InputPhaseZeroPutsACrestAtTheOrigin) {
  // After the load-type set-up an input phase of 0 means a crest at x' = 0
  // at t = 0, whatever the direction, and also for the riser's wave.
  std::vector<double> rec = sea_airy(2.0, 9.0, 80.0, 90.0, 0.0);
  int size = 0, ierr = 0;
  const std::int32_t ctx[11] = {5, kSeaLpu, 0, 0, 0, 10, 20, 100000, 0, 0, 0};
  LOAI01(rec.data(), "INIT", size, ctx, kSeaLpu, ierr);
  ASSERT_EQ(ierr, 0);
  printed();
  const double origin[4] = {0, 0, 0, 9.81}, across[4] = {25.0, 0, -4, 9.81};
  EXPECT_NEAR(SEALEV(0.0, rec.data(), origin, kSeaLpu, ierr), 2.0, 1e-6);
  // Direction 90 degrees: x does not move the crest.
  EXPECT_NEAR(SEALEV(0.0, rec.data(), across, kSeaLpu, ierr), 2.0, 1e-6);
  rec[0] = 5.0;
  EXPECT_NEAR(SEALEV(0.0, rec.data(), origin, kSeaLpu, ierr), 2.0, 1e-6);
  EXPECT_EQ(ierr, 0);
}

TEST_F(SeaSurface, AmplitudeCurve) {
  // One point: no effect. Two points (0, 0) and (100, 1): the factor at
  // x' - 1.56 T t, extrapolated beyond the ends.
  const double T = 8.0, d = 300.0, phase = -kSeaPi / 2;  // crest at the origin at t = 0
  const double k = std::pow(2 * kSeaPi / T, 2) / 9.81;
  std::vector<double> one = {1.0, 2.0, T, 0.0, phase, 0.0, d, 1.0, 50.0, 0.3, 0.0};
  std::vector<double> two = {1.0, 2.0, T, 0.0, phase, 0.0, d, 2.0, 0.0, 0.0, 100.0, 1.0, 0.0};
  int ierr = 0;
  for (double x : {0.0, 30.0}) {
    const double point[4] = {x, 0, 0, 9.81};
    const double airy = 2.0 * std::cos(-k * x);
    EXPECT_NEAR(SEALEV(0.0, one.data(), point, kSeaLpu, ierr), airy, 1e-6);
    EXPECT_NEAR(SEALEV(0.0, two.data(), point, kSeaLpu, ierr), x / 100.0 * airy, 1e-6);
  }
  const double t = 10.0, x = 60.0;
  const double point[4] = {x, 0, 0, 9.81};
  const double fac = (x - 1.56 * T * t) / 100.0;  // -0.648
  EXPECT_NEAR(SEALEV(t, two.data(), point, kSeaLpu, ierr),
              fac * 2.0 * std::cos(2 * kSeaPi / T * t - k * x), 1e-5);
  EXPECT_EQ(ierr, 0);
}

TEST_F(SeaSurface, SumOverTheRecordsThatActTogether) {
  // Records at positions 1, 10 and 19 of one array: an Airy wave, a current
  // (skipped) and a second Airy wave.
  std::vector<double> W = sea_airy(1.0, 8.0, 200.0);
  std::vector<double> current = {1001.0, 1.0, 0, 0, 0, 0, 200.0, 0, 0};
  std::vector<double> second = sea_airy(0.5, 6.0, 200.0, 45.0, 0.3);
  W.insert(W.end(), current.begin(), current.end());
  W.insert(W.end(), second.begin(), second.end());
  const double point[4] = {12.0, -7.0, 0.0, 9.81};
  int ierr = 0;
  const double expected = SEALEV(2.0, &W[0], point, kSeaLpu, ierr) +
                          SEALEV(2.0, &W[18], point, kSeaLpu, ierr);
  const std::int32_t list[3] = {1, 10, 19};
  EXPECT_DOUBLE_EQ(SeaLev_Sum(2.0, point, W.data(), list, 3), expected);
  const std::int32_t currents[1] = {10};
  EXPECT_EQ(SeaLev_Sum(2.0, point, W.data(), currents, 1), 0.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(SeaSurface, NonlinearTheoriesGoToTheAiryElevationForALowWave) {
  // A low wave (H/L about 0.001) in deep water: Stokes fifth order and the
  // stream function give crest and trough within 1 % of the amplitude of
  // the linear wave, the second-order rise k A^2 / 2 being 0.3 % of it.
  const double A = 0.1, T = 10.0, d = 200.0;
  const double L = 9.81 * T * T / (2 * kSeaPi);
  const std::int32_t ctx[11] = {5, kSeaLpu, 0, 0, 0, 10, 20, 100000000, 0, 0, 0};
  for (int type : {2, 4}) {
    std::vector<double> rec = {static_cast<double>(type), A, T, 0.0, 0.0, 0.0, d, 0.0};
    rec.resize(8 + 1 + (type == 2 ? 30 : 123 * 10 + 451), 0.0);
    int size = 0, ierr = 0;
    if (type == 2) LOAI02(rec.data(), "INIT", size, ctx, kSeaLpu, ierr);
    if (type == 4) LOAI04(rec.data(), "INIT", size, ctx, kSeaLpu, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    printed();
    double hi = -1e9, lo = 1e9;
    for (int j = 0; j < 400; ++j) {
      const double point[4] = {L * j / 400.0, 0, 0, 9.81};
      const double eta = SEALEV(0.0, rec.data(), point, kSeaLpu, ierr);
      hi = std::max(hi, eta);
      lo = std::min(lo, eta);
    }
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(hi, A, 0.01 * A) << type;
    EXPECT_NEAR(lo, -A, 0.01 * A) << type;
    // Halved by a flat amplitude curve of factor 0.5.
    std::vector<double> half = {static_cast<double>(type), A, T, 0.0, 0.0, 0.0, d, 2.0,
                                -1e6, 0.5, 1e6, 0.5};
    half.insert(half.end(), rec.begin() + 8, rec.end());
    const double point[4] = {L / 3, 0, 0, 9.81};
    EXPECT_NEAR(SEALEV(0.0, half.data(), point, kSeaLpu, ierr),
                0.5 * SEALEV(0.0, rec.data(), point, kSeaLpu, ierr), 1e-12)
        << type;
  }
}

struct SeaSurfaceStop {
  int code;
};

void sea_surface_throw_stop(int code) { throw SeaSurfaceStop{code}; }

TEST_F(SeaSurface, SumStopsTheRunWhenAnElevationFails) {
  // A stored-sea record whose special data hold no data set before an Airy
  // one: the sum is completed, then the run ends with an error status.
  std::vector<double> W = sea_airy(1.0, 8.0, 200.0);
  W[0] = 7.0;
  W[8] = 20.0;
  W.insert(W.end(), 20, 0.0);
  const std::vector<double> airy = sea_airy(1.0, 8.0, 200.0);
  W.insert(W.end(), airy.begin(), airy.end());
  const std::int32_t list[2] = {1, 30};
  const double point[4] = {0, 0, 0, 9.81};
  set_stop_hook(sea_surface_throw_stop);
  int code = 0;
  try {
    SeaLev_Sum(0.0, point, W.data(), list, 2);
  } catch (const SeaSurfaceStop& stop) {
    code = stop.code;
  }
  set_stop_hook(nullptr);
  EXPECT_NE(code, 0);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN Load07c ***"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN SEALEV ***"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
