// Spectral sea of load type 8: the elevation paths of SeaL08 (component by
// component, the plain sum with the record's wave numbers, the second-order
// sum and its time window), the second-order elevation and kinematics
// against the formulas evaluated here, and a one-component sea against the
// Airy wave of the same amplitude, period, direction and phase.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "loads/hydro/beam_wave_loads.h"
#include "loads/waves/sea_surface_elevation.h"
#include "loads/waves/spectral_sea.h"
#include "loads/waves/wave_data_routines.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kSpecLpu = kUnitTerminalOut;
constexpr double kSpecG = 9.81;

struct SpecComp {
  double A, w, eps, beta;  // amplitude, rad/s, phase, direction (rad)
  double k, a;             // wave number and second-order amplitude (table rows 1, 3)
};

// A type-8 record (no amplitude curve, o = 9) of the given components. With
// `marker` the -9877 block follows, L = 6, the per-component table and,
// when `tables`, the difference and sum tables (dm, dp N x N). Window words
// M+6, M+7, M+8, M+9 as given.
struct SpecRecord {
  std::vector<double> w;
  int N = 0, M = 0;
  SpecRecord(const std::vector<SpecComp>& cs, bool marker, bool tables,
             const std::vector<double>& dm = {}, const std::vector<double>& dp = {},
             double dir_deg = 0.0, double depth = 1000.0, double T = 8.0) {
    N = static_cast<int>(cs.size());
    const int o = 9, c = o + 10;
    M = c + 4 * N;
    w.assign(static_cast<std::size_t>(M + 12 + 6 * N + 2 * N * N), 0.0);
    word(1) = 8, word(3) = T, word(4) = dir_deg, word(7) = depth;
    word(o) = static_cast<double>(w.size()) - o;
    word(o + 1) = N;
    for (int i = 0; i < N; ++i) {
      word(c + 4 * i) = cs[i].A, word(c + 4 * i + 1) = cs[i].w;
      word(c + 4 * i + 2) = cs[i].eps, word(c + 4 * i + 3) = cs[i].beta;
    }
    if (!marker) {
      word(M) = 0.0;
      return;
    }
    const int table = M + 10, minus = table + 6 * N, plus = minus + (tables ? N * N : 0),
              end = plus + (tables ? N * N : 0);
    word(M) = -9877, word(M + 1) = 6;
    word(M + 2) = table - c, word(M + 3) = minus - c, word(M + 4) = plus - c, word(M + 5) = end - c;
    for (int i = 0; i < N; ++i) word(table + 6 * i) = cs[i].k, word(table + 6 * i + 2) = cs[i].a;
    for (int q = 0; tables && q < N * N; ++q) word(minus + q) = dm[q], word(plus + q) = dp[q];
  }
  double& word(int i) { return w[static_cast<std::size_t>(i - 1)]; }
};

// The plain linear sum with each component's own wave number.
double spec_linear(const std::vector<SpecComp>& cs, double t, double x, double y, bool deep_k) {
  double eta = 0.0;
  for (const SpecComp& c : cs) {
    const double k = deep_k ? c.w * c.w / kSpecG : c.k;
    eta += c.A * std::sin(c.w * t - c.eps - k * (x * std::cos(c.beta) + y * std::sin(c.beta)));
  }
  return eta;
}

// The second-order elevation as the formula gives it, with
// R = k tanh(k d) and phases k (x cos b + y sin b) - w t + eps + 1.570796.
double spec_second_order(const std::vector<SpecComp>& cs, const std::vector<double>& dm,
                         const std::vector<double>& dp, double d, double t, double x, double y) {
  const int n = static_cast<int>(cs.size());
  std::vector<double> ph(n);
  for (int i = 0; i < n; ++i) {
    const SpecComp& c = cs[i];
    ph[i] = c.k * (x * std::cos(c.beta) + y * std::sin(c.beta)) - c.w * t + c.eps + 1.570796;
  }
  double eta = 0.0;
  for (int i = 0; i < n; ++i) eta += cs[i].a * std::cos(ph[i]);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const double Ri = cs[i].k * std::tanh(cs[i].k * d), Rj = cs[j].k * std::tanh(cs[j].k * d);
      const double Q = cs[i].k * cs[j].k * std::cos(cs[i].beta - cs[j].beta);
      const double Bp = (dp[i + n * j] - (Q - Ri * Rj)) / std::sqrt(Ri * Rj) + Ri + Rj;
      const double Bm = (dm[i + n * j] - (Q + Ri * Rj)) / std::sqrt(Ri * Rj) + Ri + Rj;
      eta += cs[i].a * cs[j].a / 4 *
             (Bp * std::cos(ph[i] + ph[j]) + Bm * std::cos(ph[i] - ph[j]));
    }
  }
  return eta;
}

const std::vector<SpecComp> kTwo = {{0.8, 0.7, 0.3, 0.2, 0.06, 0.75},
                                     {0.5, 0.9, -1.1, -0.4, 0.09, 0.45}};
const std::vector<double> kTwoMinus = {0.01, -0.02, 0.03, 0.005};
const std::vector<double> kTwoPlus = {0.04, 0.015, -0.01, 0.02};

class SpectralSea : public TerminalTest {};

TEST_F(SpectralSea, ElevationPathsOfTheRecord) {
  const double t = 3.7, x = 12.0, y = -5.0;
  const double p[4] = {x, y, -3.0, kSpecG};
  const double d = 1000.0;
  const double second = spec_second_order(kTwo, kTwoMinus, kTwoPlus, d, t, x, y);
  const double plain = spec_linear(kTwo, t, x, y, false);
  struct Case {
    const char* what;
    bool marker, tables;
    double sw, t1, t2, mode;  // window words M+6 .. M+9
    double want;
  };
  const Case cases[] = {
      // No marker: component by component with the deep-water wave numbers.
      {"no marker", false, false, 0, 0, 0, 0, spec_linear(kTwo, t, x, y, true)},
      // Marker without tables: the sum with the record's wave numbers, even
      // with a window that would say yes.
      {"no tables", true, false, 1, 0, 10, 1, plain},
      {"window mode 0", true, true, 0, 0, 0, 0, second},
      {"mode 1, switch off", true, true, 0, 0, 10, 1, plain},
      {"mode 1, time in window", true, true, 1, 3.7, 10, 1, second},
      {"mode 1, time after window", true, true, 1, 0, 3.6, 1, plain},
  };
  for (const Case& c : cases) {
    SpecRecord r(kTwo, c.marker, c.tables, kTwoMinus, kTwoPlus);
    if (c.marker) {
      r.word(r.M + 6) = c.sw, r.word(r.M + 7) = c.t1, r.word(r.M + 8) = c.t2,
                r.word(r.M + 9) = c.mode;
    }
    int st = 0;
    EXPECT_NEAR(SeaL08(t, r.w.data(), p, kSpecLpu, st), c.want, 1e-12) << c.what;
    EXPECT_EQ(st, 0) << c.what;
    EXPECT_NEAR(SEALEV(t, r.w.data(), p, kSpecLpu, st), c.want, 1e-12) << c.what;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SpectralSea, WrongTypeIsRefused) {
  SpecRecord r(kTwo, false, false);
  r.word(1) = 9;
  int st = -2;
  const double p[4] = {0, 0, 0, kSpecG};
  EXPECT_EQ(SeaL08(0.0, r.w.data(), p, kSpecLpu, st), 0.0);
  EXPECT_EQ(st, -3);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN SeaL08 ***\nIllegal Load Type      :"), std::string::npos)
      << out;
}

TEST_F(SpectralSea, SecondOrderElevationOfOneAndTwoComponents) {
  const double t = 1.3, x = -4.0, y = 7.5, d = 35.0;
  const double p[3] = {x, y, 0.0};
  struct Case {
    std::vector<SpecComp> cs;
    std::vector<double> dm, dp;
  };
  const Case cases[] = {{{kTwo[0]}, {0.0}, {0.03}}, {kTwo, kTwoMinus, kTwoPlus}};
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.cs.size());
    std::vector<double> comps, table(6 * n, 0.0);
    for (int i = 0; i < n; ++i) {
      comps.insert(comps.end(), {c.cs[i].A, c.cs[i].w, c.cs[i].eps, c.cs[i].beta});
      table[6 * i] = c.cs[i].k, table[6 * i + 2] = c.cs[i].a;
    }
    int st = 0;
    const double eta = Seal08_2nd(t, p, d, n, 6, comps.data(), table.data(), c.dm.data(),
                                  c.dp.data(), kSpecLpu, st);
    EXPECT_NEAR(eta, spec_second_order(c.cs, c.dm, c.dp, d, t, x, y), 1e-12) << n;
    EXPECT_EQ(st, 0);
  }
}

TEST_F(SpectralSea, SecondOrderRefusesMoreComponentsThanItsPhaseBuffer) {
  const int n = kSecondOrderComponents + 1;
  std::vector<double> comps(4 * n, 0.0), table(6 * n, 0.0), tabs(1, 0.0);
  const double p[3] = {0, 0, -1};
  int st = 0;
  EXPECT_EQ(Seal08_2nd(0.0, p, 50.0, n, 6, comps.data(), table.data(), tabs.data(), tabs.data(),
                       kSpecLpu, st),
            0.0);
  EXPECT_EQ(st, -1);
  EXPECT_NE(printed().find("*** ERROR IN Seal08_2nd  ***"), std::string::npos);
  double vel[3] = {5, 5, 5}, acc[3] = {5, 5, 5};
  st = 0;
  Loa08_2nd(0.0, p, 1.0, 50.0, 0.0, 0.0, n, 6, comps.data(), table.data(), tabs.data(),
            tabs.data(), vel, acc, kSpecLpu, st);
  EXPECT_EQ(st, -1);
  EXPECT_EQ(vel[0], 5.0);
  EXPECT_NE(printed().find("*** ERROR IN Loa08_2nd   ***"), std::string::npos);
}

TEST(SpectralSeaPairs, EqualFrequenciesDivideTheDifferenceVelocityByAMillion) {
  // Two components of the same frequency crossing at right angles; only the
  // difference-frequency kernel is set. km = k (1, -1), |km| = k sqrt 2.
  const double k = 0.04, w = std::sqrt(kSpecG * k), a = 0.7, d = 60.0, Dm = 0.02;
  const double phi = 0.4, phj = -0.9, z = -8.0;
  const double p[3] = {0, 0, z};
  double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
  int st = 0;
  LOA_1087_Int2(p, 0.0, d, a, w, 0.0, k, a, w, 1.5707963267948966, k, phi, phj, 0.0, Dm, vel,
                acc, kSpecLpu, st);
  const double A = kSpecG * kSpecG / 4 * a * a / (w * w);
  const double km = k * std::sqrt(2.0);
  const double Ch = std::cosh(km * (z + d)) / std::cosh(km * d);
  const double Sh = std::sinh(km * (z + d)) / std::cosh(km * d);
  const double Pm = phi - phj;
  EXPECT_NEAR(vel[0], A * Dm * k * Ch * std::cos(Pm) / 1e6, 1e-15);
  EXPECT_NEAR(vel[1], -A * Dm * k * Ch * std::cos(Pm) / 1e6, 1e-15);
  EXPECT_NEAR(vel[2], A * Dm * km * Sh * std::sin(Pm) / 1e6, 1e-15);
  EXPECT_NEAR(acc[0], A * Dm * k * Ch * std::sin(Pm), 1e-12);
  EXPECT_NEAR(acc[1], -A * Dm * k * Ch * std::sin(Pm), 1e-12);
  EXPECT_NEAR(acc[2], -A * Dm * km * Sh * std::cos(Pm), 1e-12);
  EXPECT_GT(std::fabs(acc[0]), 1e-6);
  // Above the still-water level the terms stay at their z = 0 values.
  double up[3] = {0, 0, 0}, upa[3] = {0, 0, 0}, at0[3] = {0, 0, 0}, at0a[3] = {0, 0, 0};
  const double p_up[3] = {0, 0, 0.6}, p0[3] = {0, 0, 0};
  LOA_1087_Int2(p_up, 0.0, d, a, w, 0.0, k, a, w, 1.0, k, phi, phj, 0.03, Dm, up, upa, kSpecLpu,
                st);
  LOA_1087_Int2(p0, 0.0, d, a, w, 0.0, k, a, w, 1.0, k, phi, phj, 0.03, Dm, at0, at0a, kSpecLpu,
                st);
  for (int m = 0; m < 3; ++m) {
    EXPECT_DOUBLE_EQ(up[m], at0[m]);
    EXPECT_DOUBLE_EQ(upa[m], at0a[m]);
  }
}

TEST(SpectralSeaPairs, FirstOrderComponentIsTheAiryComponentBelowAndGoesOnLinearlyAbove) {
  const double k = 0.05, d = 40.0, a = 1.2, w = std::sqrt(kSpecG * k * std::tanh(k * d));
  const double beta = 0.3, phase = 0.8;
  struct Case {
    double z, Ch, Sh;
  };
  const double c = std::cosh(k * d), th = std::tanh(k * d);
  const Case cases[] = {{-15.0, std::cosh(k * 25) / c, std::sinh(k * 25) / c},
                        {0.0, 1.0, th},
                        {2.0, 1 + k * th * 2, th + k * 2}};
  for (const Case& q : cases) {
    const double p[3] = {0, 0, q.z};
    double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
    int st = 0;
    LOA_1087_Int1(p, 0.0, d, a, w, beta, k, phase, vel, acc, kSpecLpu, st);
    const double G = kSpecG * k * a / w, gka = kSpecG * k * a;
    EXPECT_NEAR(vel[0], G * std::cos(beta) * q.Ch * std::cos(phase), 1e-12) << q.z;
    EXPECT_NEAR(vel[2], G * q.Sh * std::sin(phase), 1e-12) << q.z;
    EXPECT_NEAR(acc[1], gka * std::sin(beta) * q.Ch * std::sin(phase), 1e-12) << q.z;
    EXPECT_NEAR(acc[2], -gka * q.Sh * std::cos(phase), 1e-12) << q.z;
  }
}

TEST(SpectralSeaPairs, PointAboveTheInstantaneousSurfaceGetsNoKinematics) {
  std::vector<double> comps = {0.8, 0.7, 0.3, 0.2}, table = {0.05, 0, 0.8, 0, 0, 0};
  std::vector<double> dm = {0.01}, dp = {0.02};
  const double p[3] = {0, 0, 0.55};
  double vel[3] = {9, 9, 9}, acc[3] = {9, 9, 9};
  int st = 0;
  // Surface at 0.1 + 0.4: the point is above it.
  Loa08_2nd(0.0, p, 1.0, 50.0, 0.1, 0.4, 1, 6, comps.data(), table.data(), dm.data(), dp.data(),
            vel, acc, kSpecLpu, st);
  EXPECT_EQ(st, 0);
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(vel[m], 0.0);
    EXPECT_EQ(acc[m], 0.0);
  }
  // Just below it the sums are there.
  const double q[3] = {0, 0, 0.45};
  Loa08_2nd(0.0, q, 1.0, 50.0, 0.1, 0.4, 1, 6, comps.data(), table.data(), dm.data(), dp.data(),
            vel, acc, kSpecLpu, st);
  EXPECT_NE(vel[0], 0.0);
}

TEST(SpectralSeaPairsDeathTest, ABlownUpPairStopsTheRunNamingIt) {
  // An amplitude of 1e60 makes the pair terms of order 1e120.
  std::vector<double> comps = {1.0, 0.7, 0.3, 0.2}, table = {0.05, 0, 1e60, 0, 0, 0};
  std::vector<double> dm = {0.01}, dp = {0.02};
  const double p[3] = {0, 0, -1};
  double vel[3], acc[3];
  EXPECT_EXIT(
      {
        dup2(2, 1);  // the terminal unit's line where the death test reads it
        int st = 0;
        Loa08_2nd(0.0, p, 1.0, 50.0, 0.0, 0.0, 1, 6, comps.data(), table.data(), dm.data(),
                  dp.data(), vel, acc, kSpecLpu, st);
      },
      ::testing::ExitedWithCode(1), " Rotten vel, jj, i,j: +1 +1 +1");
}

// A tube of D 1, Cd 1, Cm 2 in sea water, as the beam-load tests set it up.
std::vector<double> spec_hydro_record() {
  std::vector<double> H(1006, 0.0);
  H[0] = 1.0, H[1] = 1.0, H[2] = 2.0, H[5] = 1025.0, H[6] = 9.81;
  H[7] = H[41] = H[42] = 1.0;
  return H;
}

TEST_F(SpectralSea, OneComponentInDeepWaterIsTheAiryWave) {
  // Amplitude 1.5, period 9 s, direction 30 degrees, phase 0.7, depth 1000.
  const double A = 1.5, T = 9.0, dir = 30.0, phase = 0.7, d = 1000.0;
  const double omega = 6.2831854 / T, beta = dir * 0.01745329277777778;
  // The spectral components are Wheeler-stretched: the Airy variant 1.1
  // stretches its profile over the instantaneous water column the same way.
  const std::vector<double> airy = {1.1, A, T, dir, phase, 0.0, d, 0.0, 0.0};
  SpecRecord spec({{A, omega, phase, beta, 0, 0}}, false, false, {}, {}, dir, d, T);
  const double vertical[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
  const double still[3] = {0, 0, 0}, c[6] = {0, 0, 0, 0, 0, 0};
  const std::vector<std::int32_t> list = {1};
  for (double t : {0.0, 1.7, 4.1, 6.6}) {
    for (double z : {-20.0, -3.0}) {
      const double p[4] = {7.0, -4.0, z, kSpecG};
      int st = 0;
      EXPECT_NEAR(SeaL08(t, spec.w.data(), p, kSpecLpu, st),
                  SEALEV(t, airy.data(), p, kSpecLpu, st), 1e-5)
          << t;
      std::vector<double> H1 = spec_hydro_record(), H8 = spec_hydro_record();
      double F1[3] = {0, 0, 0}, F8[3] = {0, 0, 0};
      LOAD01(t, airy.data(), list.data(), 1, p, still, still, H1.data(), vertical, c, F1, kSpecLpu,
             st);
      LOAD08(t, spec.w.data(), p, still, still, H8.data(), vertical, c, F8, kSpecLpu, st);
      ASSERT_EQ(st, 0) << printed();
      // The kinematics (words 13 to 18) agree to 1e-5 m/s and m/s2; the
      // forces to 1e-5 of the inertia scale rho g D^2 A of the tube.
      for (int m = 12; m < 18; ++m) EXPECT_NEAR(H8[m], H1[m], 1e-5) << t << " " << z << " " << m;
      const double scale = 1025 * kSpecG * 1.0 * A;
      for (int m = 0; m < 3; ++m) EXPECT_NEAR(F8[m], F1[m], 1e-5 * scale) << t << " " << z << " " << m;
    }
  }
}

}  // namespace
}  // namespace zanto
