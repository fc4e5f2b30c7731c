// Kinematics of one point from a measured surface record or a spectrum:
// the record is reproduced by the elevation pass, velocities follow linear
// theory with wave numbers solved here, the cut of models -13/-16, the
// refusals and the status of each pass.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "loads/waves/simulation/measured_surface_kinematics.h"
#include "support/print_file.h"

namespace zanto {
namespace {

// Deep/finite-depth wave number by bisection: w^2 = g k tanh(kh).
double solve_k(double w, double h) {
  double lo = 1e-9, hi = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (w * w - 9.81 * mid * std::tanh(mid * h) > 0 ? lo : hi) = mid;
  }
  return lo;
}

// A point of the simulation with its work arrays.
struct Point {
  int np = 256, nf = 128;
  float dt = 0.390625f;  // DF = 1/(NP DT) = 0.01 Hz
  float df = 0.01f, dep = 50.0f, theta = 0.0f, pm = 1.0f;
  int its = 0, ifl = 2, ifh = 100, itd = 2, iamp = 0, iwacur = 0;
  std::int32_t iran = 1;
  std::vector<float> coord{0.0f, 0.0f, -5.0f};
  std::vector<float> auxs = std::vector<float>(10, 0.0f);
  std::vector<float> r, om, a, cs, sn, phi, k, phip, e, q, sig;
  int status = 99;
  Point() { size(); }
  void size() {
    r.assign(np, 0.0f);
    om.assign(nf + 1, 0.0f);
    a = cs = sn = k = phip = sig = om;
    phi.assign(2 * np + 3 * 100, 0.0f);
    e.assign(np, 0.0f);
    q.assign(np + nf, 0.0f);
  }
  // A measured record of cosines a cos(2 pi (i-1) t/(NP DT) + phase).
  void record(const std::vector<std::tuple<int, double, double>>& parts) {
    for (int j = 0; j < np; ++j) {
      double v = 0;
      for (const auto& [i, amp, ph] : parts) v += amp * std::cos(2 * M_PI * (i - 1) * j / np + ph);
      r[j] = static_cast<float>(v);
    }
  }
  void run(int iexcod, int ic, int ik) {
    SIMSS(iexcod, np, dt, coord.data(), dep, ic, ik, df, nf, its, ifl, ifh, auxs.data(), nullptr,
          nullptr, 0, itd, 10, 2.0f, theta, iran, iamp, r.data(), om.data(), a.data(), cs.data(),
          sn.data(), phi.data(), k.data(), phip.data(), e.data(), q.data(), status, kUnitPrint, pm,
          iwacur, nullptr, 0, sig.data());
  }
};

TEST(WaveSimMeasuredSurface, TheElevationPassReproducesTheRecord) {
  Point pt;
  pt.record({{11, 1.5, 0.4}, {26, 0.7, -1.0}});
  const std::vector<float> rec = pt.r;
  pt.run(-2, 1, 1);
  EXPECT_EQ(pt.status, 0);
  EXPECT_NEAR(pt.a[10], 1.5, 1e-5);
  EXPECT_NEAR(pt.a[25], 0.7, 1e-5);
  EXPECT_NEAR(pt.a[11], 0.0, 1e-5);
  EXPECT_NEAR(pt.om[10], 2 * M_PI * 0.1, 1e-5);
  for (int j = 0; j < pt.np; ++j) EXPECT_NEAR(pt.r[j], rec[j], 2e-4) << j;
  EXPECT_EQ(pt.e, pt.r);
  // Without current the intrinsic frequencies are the frequencies.
  for (int i = 1; i < 100; ++i) EXPECT_EQ(pt.sig[i], pt.om[i]) << i;
}

TEST(WaveSimMeasuredSurface, VelocityFollowsLinearTheory) {
  // u = a w cosh(k(z + h))/sinh(kh) cos(w t + phase) cos(theta), k from w^2 = g k tanh(kh).
  Point pt;
  pt.theta = 30.0f;
  pt.record({{11, 1.5, 0.4}});
  pt.run(-2, 1, 2);
  EXPECT_EQ(pt.status, 0);
  const double w = 2 * M_PI * 0.1, kk = solve_k(w, 50.0);
  EXPECT_NEAR(pt.k[10], kk, 1e-3 * kk);
  for (int j = 0; j < pt.np; j += 17) {
    const double u = 1.5 * w * std::cosh(kk * 45.0) / std::sinh(kk * 50.0) *
                     std::cos(w * j * pt.dt + 0.4) * std::cos(M_PI / 6);
    EXPECT_NEAR(pt.r[j], u, 2e-3) << j;
  }
}

TEST(WaveSimMeasuredSurface, ModelMinus13CutsShortWavesAboveTheStillWaterLevel) {
  // z = 10 m, PM 1, DF 0.01: sqrt(1.56/10)/0.01 + 1 = 40.497, so m = 40 and
  // the components 2..40 (n' = 39) count. The 0.6 Hz component is cut; at
  // instants with the surface above 10 m the 0.1 Hz one gives its velocity
  // at the still-water level, a w coth(kh) cos(w t + phase).
  Point pt;
  pt.coord = {0.0f, 0.0f, 10.0f};
  pt.record({{11, 12.0, 0.0}, {61, 0.5, 0.3}});
  pt.run(-13, 1, 2);
  EXPECT_EQ(pt.status, 0);
  const double w = 2 * M_PI * 0.1, kk = solve_k(w, 50.0);
  int wet = 0;
  for (int j = 0; j < pt.np; ++j) {
    const double u = pt.e[j] >= 10.0f ? 12.0 * w / std::tanh(kk * 50.0) * std::cos(w * j * pt.dt) : 0.0;
    EXPECT_NEAR(pt.r[j], u, 5e-3 * 12.0) << j;
    wet += pt.e[j] >= 10.0f;
  }
  EXPECT_GT(wet, 10);
  // PM 0 leaves no component in pass 2.
  Point none;
  none.coord = {0.0f, 0.0f, 10.0f};
  none.pm = 0.0f;
  none.record({{11, 12.0, 0.0}});
  none.run(-13, 1, 2);
  EXPECT_EQ(none.r, std::vector<float>(none.np, 0.0f));
}

TEST(WaveSimMeasuredSurface, RefusalsAndStatuses) {
  TemporaryPrintFile print("wsmeasured");
  {
    Point pt;
    pt.np = 1000;
    pt.size();
    pt.run(-2, 1, 2);
    EXPECT_EQ(pt.status, -2);
    EXPECT_EQ(print.text(),
              " NUMBER OF POINTS IS NOT A POWER OF TWO\n THIS IS REQUIRED FOR CALCULATION OF WATER\n"
              " KINEMATIC FROM MEASUERED SURFACE ELEVATION\n");
  }
  {
    Point pt;
    pt.ifl = 10;
    pt.ifh = 9;
    pt.run(-2, 1, 2);
    EXPECT_EQ(pt.status, -2);
    EXPECT_EQ(print.text(),
              "\n  ERROR FORM SUBROUTINE SIMSS \n   NLOW =   10\n   NHIGH =    9\n"
              "   CHECK MODEL PARAMETER - MUST 1 OR LARGER\n\n");
  }
  {
    // -14 runs a code the linear engine refuses, after a valid pass 1.
    Point pt;
    pt.record({{11, 1.0, 0.0}});
    pt.run(-14, 1, 2);
    EXPECT_EQ(pt.status, -1);
    EXPECT_NE(print.text().find(" ILLEGAL IEXCOD :    14"), std::string::npos);
  }
  {
    // -1 above the still-water level: both passes refused, R left alone.
    Point pt;
    pt.coord = {0.0f, 0.0f, 1.0f};
    pt.record({{11, 1.0, 0.0}});
    const std::vector<float> rec = pt.r;
    pt.run(-1, 1, 2);
    EXPECT_EQ(pt.status, 1);
    EXPECT_EQ(pt.r, rec);
  }
}

TEST(WaveSimMeasuredSurface, SpectralSeaDrawsPhasesThenAmplitudes) {
  // ITS 1 with IFL 1: components 2..IFH; phases take one draw each, and with
  // IAMP 0 the amplitudes none.
  Point pt;
  pt.its = 1;
  pt.ifl = 1;
  pt.ifh = 6;
  pt.auxs[0] = 3.0f;
  pt.auxs[1] = 9.0f;
  pt.run(-2, 3, 1);
  EXPECT_EQ(pt.status, 0);
  std::uint32_t ref = 1;
  for (int i = 2; i <= 6; ++i) {
    ref = (ref * 843314861u + 453816693u) & 0x7fffffffu;
    EXPECT_NEAR(pt.phi[i - 1], 6.283185 * ref * 4.656613e-10, 1e-5) << i;
  }
  EXPECT_EQ(pt.iran, static_cast<std::int32_t>(ref));
  // Elevation: sum of A sin(w t + phase) over the five components.
  for (int j = 0; j < 5; ++j) {
    double v = 0;
    for (int i = 2; i <= 6; ++i) v += pt.a[i - 1] * std::sin(pt.om[i - 1] * j * pt.dt + pt.phi[i - 1]);
    EXPECT_NEAR(pt.r[j], v, 1e-4) << j;
  }
}

}  // namespace
}  // namespace zanto
