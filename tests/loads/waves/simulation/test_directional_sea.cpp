// The transform engine of the wave simulation, its nonlinear acceleration
// terms and the MacCamy-Fuchs factor: series of one or two components
// against linear wave theory with wave numbers solved here, the treatment
// of points above the still-water level, the frequency cut, the caching of
// repeated requests, the refusals, and the diffraction table's known rows.
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "loads/waves/simulation/convective_terms.h"
#include "loads/waves/simulation/directional_sea.h"
#include "support/print_file.h"

namespace zanto {
namespace {

double wave_number(double w, double h) {
  double lo = 1e-9, hi = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (w * w - 9.81 * mid * std::tanh(mid * h) > 0 ? lo : hi) = mid;
  }
  return lo;
}

// One point of the engine with its work arrays; the record holds cosines
// a cos(2 pi (i-1) t/(N dt) + phase) on grid bins.
struct Engine {
  int nf = 64, its = 0, ifl = 2, ifh = 64, itd = 2, nd = 10, iload = 0, imcfcm = 0, flag = 0;
  int isow = 0, isurch = 0, iexcod = 2;
  float df = 0.01f, dep = 50.0f, theta = 0.0f, pm = 1.0f, dia = 0.0f, seacor = 1.0f;
  std::int32_t iran = 1;
  std::vector<float> coord{0, 0, 0}, auxs = std::vector<float>(10, 0.0f), parsur{0, 0, 0};
  std::vector<float> r, buf, om, a, cs, sn, phi, k, zc, f, e, sig, s2, d2;
  int status = 99;
  Engine() {
    const int n = 2 * nf;
    r.assign(n, 0.0f);
    buf.assign(2 * n, 0.0f);
    om.assign(nf + 1, 0.0f);
    a = cs = sn = phi = k = f = sig = om;
    zc.assign(2 * (nf + 1), 0.0f);
    s2 = d2 = zc;
    e.assign(n, 0.0f);
  }
  void record(const std::vector<std::tuple<int, double, double>>& parts) {
    const int n = 2 * nf;
    for (int j = 0; j < n; ++j) {
      double v = 0;
      for (const auto& [i, amp, ph] : parts) v += amp * std::cos(2 * M_PI * (i - 1) * j / n + ph);
      r[j] = static_cast<float>(v);
    }
  }
  void run(int ic, int ik) {
    AIRY(iexcod, coord.data(), dep, ic, ik, df, nf, its, ifl, ifh, auxs.data(), nullptr, nullptr, 0,
         itd, nd, 2.0f, theta, iran, 0, r.data(), buf.data(), buf.data(), om.data(), a.data(),
         cs.data(), sn.data(), phi.data(), k.data(), zc.data(), f.data(), e.data(), status,
         kUnitPrint, pm, 0, nullptr, 0, sig.data(), dia, iload, imcfcm, flag, isurch,
         parsur.data(), seacor, isow, s2.data(), d2.data());
  }
  float out(int j) const { return buf[j]; }
  double t(int j) const { return j / (2.0 * nf * df); }
};

TEST(WaveSimTransformEngine, RecordedComponentsFollowLinearTheory) {
  // u = a w cosh(k(z + h))/sinh(kh) cos(theta) cos(w t + phase),
  // w = -a w sinh(k(z + h))/sinh(kh) sin(w t + phase), ax = du/dt.
  Engine en;
  en.theta = 30.0f;
  en.coord = {0.0f, 0.0f, -5.0f};
  en.record({{11, 1.5, 0.4}});
  const double w = 2 * M_PI * 0.1, kk = wave_number(w, 50.0);
  const double ch = std::cosh(kk * 45) / std::sinh(kk * 50), sh = std::sinh(kk * 45) / std::sinh(kk * 50);
  struct Case {
    int ic, ik;
    std::function<double(double)> want;
  };
  const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
  const Case cases[] = {
      {1, 1, [&](double al) { return 1.5 * std::cos(al); }},
      {1, 2, [&](double al) { return 1.5 * w * ch * c30 * std::cos(al); }},
      {2, 2, [&](double al) { return 1.5 * w * ch * s30 * std::cos(al); }},
      {3, 2, [&](double al) { return -1.5 * w * sh * std::sin(al); }},
      {1, 3, [&](double al) { return -1.5 * w * w * ch * c30 * std::sin(al); }},
      {3, 3, [&](double al) { return -1.5 * w * w * sh * std::cos(al); }},
  };
  for (const Case& c : cases) {
    en.run(c.ic, c.ik);
    EXPECT_EQ(en.status, 0);
    EXPECT_EQ(en.flag, 1);
    for (int j = 0; j < 128; j += 9) {
      EXPECT_NEAR(en.out(j), c.want(w * en.t(j) + 0.4), 2e-4) << c.ic << " " << c.ik << " " << j;
    }
  }
  EXPECT_NEAR(en.k[10], kk, 1e-3 * kk);
  EXPECT_NEAR(en.e[5], 1.5 * std::cos(w * en.t(5) + 0.4), 1e-4);
}

TEST(WaveSimTransformEngine, SpectralSingleBinInDeepWater) {
  // One active bin, deep water (d K > 50): the x velocity at z = 0 is
  // A sigma cos(theta) cos(w t + phase).
  Engine en;
  en.its = 1;
  en.auxs[0] = 3.0f;
  en.auxs[1] = 8.0f;
  en.dep = 200.0f;
  en.ifl = en.ifh = 31;  // 0.3 Hz
  en.run(1, 2);
  const double w = 2 * M_PI * 0.3;
  ASSERT_GT(en.k[30] * 200.0, 50.0);
  const double amp = en.a[30], ph = en.phi[30];
  ASSERT_GT(amp, 0.0);
  for (int j = 0; j < 128; j += 7) {
    EXPECT_NEAR(en.e[j], amp * std::cos(w * en.t(j) + ph), 1e-5) << j;
    const double u = en.e[j] >= 0.0f ? amp * w * std::cos(w * en.t(j) + ph) : 0.0;
    EXPECT_NEAR(en.out(j), u, 1e-4) << j;
  }
}

TEST(WaveSimTransformEngine, PointsAboveTheStillWaterLevelAndTheCut) {
  const double w = 2 * M_PI * 0.1, kk = wave_number(w, 50.0);
  // Model 3 at +2 m: the still-water-level values where the surface is above.
  {
    Engine en;
    en.iexcod = 3;
    en.coord = {0.0f, 0.0f, 2.0f};
    en.record({{11, 3.0, 0.0}});
    en.run(1, 2);
    int wet = 0;
    for (int j = 0; j < 128; ++j) {
      const double u = en.e[j] >= 2.0f ? 3.0 * w / std::tanh(kk * 50) * std::cos(w * en.t(j)) : 0.0;
      EXPECT_NEAR(en.out(j), u, 5e-4) << j;
      wet += en.e[j] >= 2.0f;
    }
    EXPECT_GT(wet, 10);
  }
  // Model 13 at +10 m, PM 1, DF 0.01: U = 40, the 0.6 Hz component is cut
  // from the kinematics but not from the elevation.
  {
    Engine en;
    en.iexcod = 13;
    en.coord = {0.0f, 0.0f, 10.0f};
    en.record({{11, 12.0, 0.0}, {61, 0.5, 0.3}});
    en.run(1, 2);
    const double fac = std::cosh(kk * 60) / std::sinh(kk * 50);
    for (int j = 0; j < 128; ++j) {
      const double u = en.e[j] >= 10.0f ? 12.0 * w * fac * std::cos(w * en.t(j)) : 0.0;
      EXPECT_NEAR(en.out(j), u, 2e-3) << j;
      EXPECT_NEAR(en.e[j], 12.0 * std::cos(w * en.t(j)) + 0.5 * std::cos(2 * M_PI * 0.6 * en.t(j) + 0.3), 1e-3);
    }
  }
  // Model 1 above the still-water level: no series, the point gets zeros.
  {
    Engine en;
    en.iexcod = 1;
    en.coord = {0.0f, 0.0f, 0.5f};
    std::fill(en.buf.begin(), en.buf.end(), 7.0f);
    std::fill(en.e.begin(), en.e.end(), 7.0f);
    en.record({{11, 3.0, 0.0}});
    en.run(1, 2);
    EXPECT_EQ(en.status, 0);
    for (int j = 0; j < 128; ++j) {
      EXPECT_EQ(en.out(j), 0.0f);
      EXPECT_EQ(en.e[j], 0.0f);
    }
  }
}

TEST(WaveSimTransformEngine, RepeatedRequestAndRefusals) {
  Engine en;
  en.record({{11, 1.0, 0.0}});
  en.coord = {0.0f, 0.0f, -3.0f};
  en.run(1, 2);
  en.buf[0] = 99.0f;
  en.run(1, 2);  // same point, kind and component: nothing redone
  EXPECT_EQ(en.out(0), 99.0f);
  en.run(3, 2);
  EXPECT_NE(en.out(0), 99.0f);

  TemporaryPrintFile print("wsairy");
  Engine bad;
  bad.nf = 99;
  bad.nd = 100;
  bad.itd = 1;
  bad.run(1, 1);
  EXPECT_EQ(bad.status, -1);
  EXPECT_EQ(print.text(),
            "\n ERROR FORM SUBROUTINE AIRY\n Number of points for defining the spreading\n"
            " is to large \n AVAILABLE :       100\n\n");
}

TEST(WaveSimTransformEngine, DiffractionCorrectionOfAccelerations) {
  Engine plain, corr;
  for (Engine* en : {&plain, &corr}) {
    en->record({{11, 1.0, 0.0}});
    en->coord = {0.0f, 0.0f, -3.0f};
    en->iload = 4;
  }
  plain.run(1, 3);  // DIA 0: no correction
  EXPECT_EQ(plain.imcfcm, 0);
  corr.dia = 8.0f;
  corr.run(1, 3);
  EXPECT_EQ(corr.imcfcm, 1);
  float c = 0, delta = 0;
  Sim_MacCamyFuchs(c, delta, static_cast<float>(2 * M_PI * 0.1), 8.0f, 50.0f, 3.1415927f);
  double pmax = 0, cmax = 0;
  for (int j = 0; j < 128; ++j) {
    pmax = std::max(pmax, std::fabs(static_cast<double>(plain.out(j))));
    cmax = std::max(cmax, std::fabs(static_cast<double>(corr.out(j))));
  }
  EXPECT_NEAR(cmax / pmax, c, 5e-3);
}

TEST(WaveSimDiffraction, MacCamyFuchsTableRows) {
  const float h = 60.0f, w = 0.9f, pi = 3.1415927f;
  float k = 0;
  Sim_PlainWaveNumber(w, h, k);
  EXPECT_NEAR(k, wave_number(0.9, 60.0), 1e-3 * k);
  float kk = 0;
  Sim_PlainWaveNumber(1.0f, 100.0f, kk);
  EXPECT_NEAR(kk, 0.1019, 1e-4);
  struct Case {
    double x, amp, delta;
  };
  // Rows of the table: A(x) = 1/sqrt(J1'^2 + Y1'^2), delta = atan2(J1', Y1').
  const Case cases[] = {{0.5, 0.3938, 10.3}, {1.0, 1.0773, 20.5}, {2.0, 1.7619, -6.5}, {5.0, 2.8075, 999}};
  for (const Case& cs : cases) {
    float c = 0, d = 0;
    Sim_MacCamyFuchs(c, d, w, static_cast<float>(2 * cs.x / k), h, pi);
    EXPECT_NEAR(c, 2 * cs.amp / (M_PI * cs.x * cs.x), 2e-4) << cs.x;
    if (cs.delta < 900) {
      EXPECT_NEAR(d, cs.delta, 0.06) << cs.x;
    }
  }
  float c = 0, d = 0;
  Sim_MacCamyFuchs(c, d, w, static_cast<float>(0.02 / k), h, pi);  // x = 0.01
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(d, 0.0f);
  // Beyond the table: the last row (x = 10, A = 3.9656) with x = 12 in the factor.
  Sim_MacCamyFuchs(c, d, w, static_cast<float>(24.0 / k), h, pi);
  EXPECT_NEAR(c, 2 * 3.9656 / (M_PI * 144), 1e-4);
}

// The coefficients of one component for Sim_ConvAccel, set by hand.
struct Terms {
  int nf = 32, ifl = 5, ifh = 5;
  float dep = 30.0f;
  double a = 1.2, psi = 0.3, w = 0, kk = 0;
  std::vector<float> v, u1, u2, fc, fs, out, bp, cs, sn, k, zc, f, e, sig;
  Terms() {
    const int n = 2 * nf;
    v = u1 = u2 = out = e = std::vector<float>(n, 0.0f);
    bp.assign(2 * n, 0.0f);
    fc = fs = cs = sn = k = f = sig = std::vector<float>(nf + 1, 0.0f);
    zc.assign(2 * (nf + 1), 0.0f);
    w = 2 * M_PI * 0.1 * (ifl - 1) / 4.0;  // DF = 0.025 Hz
    kk = wave_number(w, dep);
    k[ifl - 1] = static_cast<float>(kk);
    sig[ifl - 1] = static_cast<float>(w);
    zc[2 * (ifl - 1)] = static_cast<float>(a * std::cos(psi));
    zc[2 * (ifl - 1) + 1] = static_cast<float>(a * std::sin(psi));
    for (int j = 0; j < n; ++j) e[j] = static_cast<float>(a * std::cos(al(j)));
  }
  double al(int j) const { return w * j / (2 * nf * 0.025) + psi; }
  int run(float z, const std::vector<int>& opt, float zcut, int iexcod = 2) {
    const float coord[] = {0.0f, 0.0f, z};
    int status = 9, flag = 0;
    Sim_ConvAccel(iexcod, coord, dep, 1, nf, ifl, ifh, 2, 0.0f, v.data(), u1.data(), u2.data(),
                  fc.data(), fs.data(), out.data(), bp.data(), cs.data(), sn.data(), k.data(),
                  zc.data(), f.data(), e.data(), sig.data(), 0.0f, status, flag, opt.data(),
                  kUnitPrint, zcut);
    return flag;
  }
};

TEST(WaveSimConvectiveTerms, TermsOfOneComponentAgainstLinearTheory) {
  // u = a w C cos(al), w = -a w S sin(al), C, S = cosh, sinh(k(z+d))/sinh(kd):
  // u du/dx + w du/dz = a^2 w^2 k (C^2 - S^2) cos sin = a^2 w^2 k sin cos/sinh^2(kd).
  const float z = -4.0f;
  {
    Terms t;
    std::fill(t.out.begin(), t.out.end(), 1.0f);
    EXPECT_EQ(t.run(z, {0, 1, 0}, -100.0f), 1);
    const double s2 = std::pow(std::sinh(t.kk * t.dep), 2);
    for (int j = 0; j < 64; j += 5) {
      const double want = t.a * t.a * t.w * t.w * t.kk * std::sin(t.al(j)) * std::cos(t.al(j)) / s2;
      EXPECT_NEAR(t.out[j] - 1.0f, want, 1e-5) << j;
    }
  }
  // ILOAD 2 alone replaces the acceleration by 0.5 u dw/dz,
  // dw/dz = -a w k C sin(al), and is 0 where the point is dry.
  {
    Terms t;
    std::fill(t.out.begin(), t.out.end(), 1.0f);
    for (int j = 0; j < 64; j += 4) t.e[j] = -5.0f;
    t.run(z, {0, 0, 2}, -100.0f);
    const double c = std::cosh(t.kk * (t.dep + z)) / std::sinh(t.kk * t.dep);
    for (int j = 0; j < 64; ++j) {
      const double want = j % 4 == 0 ? 0.0
                                     : -0.5 * t.a * t.a * t.w * t.w * t.kk * c * c *
                                           std::cos(t.al(j)) * std::sin(t.al(j));
      EXPECT_NEAR(t.out[j], want, 1e-5) << j;
    }
  }
}

TEST(WaveSimConvectiveTerms, LevelCutReplacementAndDiffraction) {
  struct Case {
    std::vector<int> opt;
    float zcut;
    int iexcod;
    float z;
    float after;  // every value of OUT afterwards (1 on entry)
  };
  const Case cases[] = {
      {{0, 1, 1}, 100.0f, 2, -4.0f, 1.0f},  // default ZCUT above the point: nothing added
      {{0, 2, 0}, 100.0f, 2, -4.0f, 0.0f},  // larger option 2: replaced, by nothing
      {{0, 1, 4}, 100.0f, 2, -4.0f, 1.0f},  // ILOAD 4: the diffraction-corrected value stays
      {{0, 2, 2}, -100.0f, 1, 0.5f, 1.0f},  // model 1 above the still-water level
  };
  for (const Case& c : cases) {
    Terms t;
    std::fill(t.out.begin(), t.out.end(), 1.0f);
    t.run(c.z, c.opt, c.zcut, c.iexcod);
    for (int j = 0; j < 64; ++j) EXPECT_EQ(t.out[j], c.after) << c.opt[1] << c.opt[2] << " " << j;
  }
}

}  // namespace
}  // namespace zanto
