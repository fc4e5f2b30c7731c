// Regular-wave models of the wave simulation against linear wave theory
// computed here (with the wave number solved here), the level and depth of
// each stretching, the points above the still-water level and the surface,
// where the elevation series is left, and the Stokes wave of small height.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "loads/waves/simulation/regular_wave_models.h"
#include "loads/waves/stokes_wave.h"

namespace zanto {
namespace {

constexpr float kRegT = 9.0f, kRegA = 2.0f, kRegD = 40.0f, kRegDt = 0.41f;
constexpr int kRegNp = 20;

double reg_wave_k(double w, double h) {
  double lo = 1e-9, hi = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (w * w - 9.81 * mid * std::tanh(mid * h) > 0 ? lo : hi) = mid;
  }
  return lo;
}

struct RegTheory {
  double om = 2 * M_PI / kRegT, k = reg_wave_k(2 * M_PI / kRegT, kRegD), beta, phase;
  RegTheory(double theta_deg, double phase_deg) : beta(theta_deg * M_PI / 180), phase(phase_deg * M_PI / 180) {}
  double psi(int j) const { return om * j * kRegDt + phase; }
  double eta(int j) const { return kRegA * std::sin(psi(j)); }
  // u along x and w at level s above the bed with depth D.
  double u(int j, double s, double d) const {
    return kRegA * om * std::cos(beta) * std::sin(psi(j)) * std::cosh(k * s) / std::sinh(k * d);
  }
  double w(int j, double s, double d) const {
    return kRegA * om * std::cos(psi(j)) * std::sinh(k * s) / std::sinh(k * d);
  }
};

enum Model { kAiry2, kWheeler, kStretch, kSurfDepth };

void run_regular(Model m, std::vector<float>& w, int ik, int ic, float z, float phase = 20.0f,
         float theta = 25.0f) {
  int status = 0;
  switch (m) {
    case kAiry2:
      Sim_RegAiry(w.data(), kRegT, kRegA, phase, theta, kRegDt, kRegNp, ik, ic, 0, 0, z, kRegD, 2, status, 0, nullptr, 0);
      break;
    case kWheeler:
      Sim_RegWheeler(w.data(), kRegT, kRegA, phase, theta, 0, kRegDt, kRegNp, ik, ic, 0, 0, z, kRegD, 0, nullptr, 0);
      break;
    case kStretch:
      Sim_RegStretch(w.data(), kRegT, kRegA, phase, theta, 0, kRegDt, kRegNp, ik, ic, 0, 0, z, kRegD, 0, nullptr, 0);
      break;
    case kSurfDepth:
      Sim_RegSurfDepth(w.data(), kRegT, kRegA, phase, theta, kRegDt, kRegNp, ik, ic, 0, 0, z, kRegD, 0, nullptr, 0);
      break;
  }
}

TEST(WaveSimRegularWaves, LinearModelsWithTheirLevelAndDepth) {
  const RegTheory th(25.0, 20.0);
  const float z = -1.0f;
  for (const Model m : {kAiry2, kWheeler, kStretch, kSurfDepth}) {
    std::vector<float> u(2 * kRegNp, 5.0f), w(2 * kRegNp, 5.0f);
    run_regular(m, u, 2, 1, z);
    run_regular(m, w, 2, 3, z);
    for (int j = 0; j < kRegNp; ++j) {
      const double eta = th.eta(j);
      double s = z + kRegD, d = kRegD;
      if (m == kWheeler) s = kRegD * (z + kRegD) / (kRegD + eta);
      if (m == kStretch) s = z - eta + kRegD;
      if (m == kSurfDepth) d = kRegD + eta;
      const bool wet = eta >= z;
      EXPECT_NEAR(u[j], wet ? th.u(j, s, d) : 0.0, 2e-5) << m << " " << j;
      EXPECT_NEAR(w[j], wet ? th.w(j, s, d) : 0.0, 2e-5) << m << " " << j;
      EXPECT_NEAR(u[kRegNp + j], eta, 1e-5) << m << " " << j;
      // The vertical velocity leaves the elevation too, except the plain model.
      EXPECT_NEAR(w[kRegNp + j], m == kAiry2 ? 5.0 : eta, 1e-5) << m << " " << j;
    }
  }
}

TEST(WaveSimRegularWaves, PlainModelAboveTheStillWaterLevel) {
  const RegTheory th(0.0, 0.0);
  std::vector<float> w(2 * kRegNp, 5.0f);
  int status = 9;
  // Code 1 refuses the point, for the elevation too; at z = 0 it computes.
  for (const int ik : {1, 2}) {
    Sim_RegAiry(w.data(), kRegT, kRegA, 0, 0, kRegDt, kRegNp, ik, 1, 0, 0, 0.5f, kRegD, 1, status, 0, nullptr, 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(w, std::vector<float>(2 * kRegNp, 5.0f));
  }
  Sim_RegAiry(w.data(), kRegT, kRegA, 0, 0, kRegDt, kRegNp, 2, 1, 0, 0, 0.0f, kRegD, 1, status, 0, nullptr, 0);
  EXPECT_EQ(status, 0);
  for (int j = 0; j < kRegNp; ++j) EXPECT_NEAR(w[j], th.u(j, kRegD, kRegD), 2e-5) << j;
  // Code 3 at +2 m: still-water-level depth functions, 0 where eta < 2.
  // Code 2 at +2 m: cosh(k(2 + d))/sinh(kd).
  for (const int code : {3, 2}) {
    Sim_RegAiry(w.data(), kRegT, kRegA, 0, 0, kRegDt, kRegNp, 2, 1, 0, 0, 2.0f, kRegD, code, status, 0, nullptr, 0);
    const double s = code == 3 ? kRegD : kRegD + 2.0;
    for (int j = 0; j < kRegNp; ++j) EXPECT_NEAR(w[j], th.eta(j) >= 2.0 ? th.u(j, s, kRegD) : 0.0, 2e-5) << j;
  }
  // The elevation is never cut, and IC 4 with IK 3 (selector 8) is the elevation.
  std::vector<float> e(2 * kRegNp, 5.0f);
  Sim_RegAiry(e.data(), kRegT, kRegA, 0, 0, kRegDt, kRegNp, 3, 4, 0, 0, 30.0f, kRegD, 2, status, 0, nullptr, 0);
  for (int j = 0; j < kRegNp; ++j) EXPECT_NEAR(e[j], th.eta(j), 1e-5) << j;
  EXPECT_EQ(e[kRegNp], 5.0f);
  // NP 0 writes nothing.
  std::vector<float> none(4, 5.0f);
  Sim_RegAiry(none.data(), kRegT, kRegA, 0, 0, kRegDt, 0, 2, 1, 0, 0, -1.0f, kRegD, 2, status, 0, nullptr, 0);
  EXPECT_EQ(none, std::vector<float>(4, 5.0f));
}

TEST(WaveSimRegularWaves, DeepWaterKeepsFiniteKinematics) {
  // k d far above 89: the factors of the surface are exp(k z).
  std::vector<float> w(2 * kRegNp, 0.0f);
  int status = 0;
  const float d = 2000.0f;
  Sim_RegAiry(w.data(), 5.0f, 1.0f, 0, 0, kRegDt, kRegNp, 2, 1, 0, 0, -3.0f, d, 2, status, 0, nullptr, 0);
  const double om = 2 * M_PI / 5.0, k = om * om / 9.81;
  for (int j = 0; j < kRegNp; ++j) {
    EXPECT_NEAR(w[j], (std::sin(om * j * kRegDt) >= -3.0 ? 1.0 : 0.0) * om * std::sin(om * j * kRegDt) * std::exp(-3 * k), 1e-5) << j;
  }
}

TEST(WaveSimRegularWaves, SecondOrderModelLeavesTheFirstOrderSurface) {
  const RegTheory th(0.0, 10.0);
  std::vector<float> w(2 * kRegNp, 5.0f);
  // The elevation request is never cut, even far above the surface.
  Sim_RegSecOrd(w.data(), kRegT, kRegA, 10.0f, 0, kRegDt, kRegNp, 1, 1, 0, 0, 50.0f, kRegD, 0, nullptr, 0);
  for (int j = 0; j < kRegNp; ++j) {
    EXPECT_NEAR(w[kRegNp + j], th.eta(j), 1e-5) << j;
    EXPECT_NE(w[j], 0.0f) << j;
  }
  // Velocity: 0 above the first-order surface.
  Sim_RegSecOrd(w.data(), kRegT, kRegA, 10.0f, 0, kRegDt, kRegNp, 2, 1, 0, 0, 1.0f, kRegD, 0, nullptr, 0);
  for (int j = 0; j < kRegNp; ++j) {
    if (th.eta(j) < 1.0) {
      EXPECT_EQ(w[j], 0.0f) << j;
    }
  }
}

TEST(WaveSimRegularWaves, StokesWaveOfSmallHeightIsTheLinearWave) {
  // H/L tiny: the fifth-order wave reduces to the linear one; its largest
  // horizontal velocity at z = -5 m is a w cosh(k(z + d))/sinh(kd).
  const double a = 0.05;
  double coef[24];
  int deep = 0, ierr = 0;
  Stokes5_Coef(kRegD, kRegT, a, 0.0, deep, coef, ierr);
  ASSERT_EQ(ierr, 0);
  std::vector<float> auxs(30, 0.0f);
  for (int i = 0; i < 24; ++i) auxs[i] = static_cast<float>(coef[i]);
  auxs[28] = static_cast<float>(deep);
  const int np = 200;
  std::vector<float> u(2 * np), wv(2 * np);
  Sim_RegStokes5(u.data(), 0.0f, kRegT / np, np, 2, 1, 0, 0, -5.0f, kRegD, auxs.data(), 0);
  Sim_RegStokes5(wv.data(), 0.0f, kRegT / np, np, 2, 3, 0, 0, -5.0f, kRegD, auxs.data(), 0);
  const RegTheory th(0, 0);
  double umax = 0, wmax = 0;
  for (int j = 0; j < np; ++j) {
    umax = std::max(umax, std::fabs(static_cast<double>(u[j])));
    wmax = std::max(wmax, std::fabs(static_cast<double>(wv[j])));
  }
  EXPECT_NEAR(umax, a * th.om * std::cosh(th.k * 35) / std::sinh(th.k * 40), 0.02 * umax);
  EXPECT_NEAR(wmax, a * th.om * std::sinh(th.k * 35) / std::sinh(th.k * 40), 0.02 * wmax);
  // Positive upwards: the vertical velocity leads the elevation by a
  // quarter period, so w > 0 where the surface is rising.
  for (int j = 1; j + 1 < np; j += 10) {
    const double rising = u[np + j + 1] - u[np + j - 1];
    if (std::fabs(rising) > 1e-3) {
      EXPECT_GT(wv[j] * rising, 0.0) << j;
    }
  }
}

}  // namespace
}  // namespace zanto
