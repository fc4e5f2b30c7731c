// Transform engine of the wave simulation (directional irregular sea).
#include "loads/waves/simulation/directional_sea.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "loads/waves/simulation/convective_terms.h"
#include "loads/waves/simulation/dispersion_current.h"
#include "loads/waves/simulation/fourier_transform.h"
#include "loads/waves/simulation/nonlinear_corrections.h"
#include "loads/waves/simulation/spectra_components.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr float kAiryTwoPi = 6.2831855f;

// What the last component set-up, coefficient pass and depth-factor pass
// were made for.
struct AiryCache {
  int itd = 0, nf = -1, its = -1;
  std::int32_t iran = 0;
  float df = -1.0f;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  int ik = 0, ic = 0;
  int m = 0, na = 0;
  float kp = 0.0f;
  int lf = 0;
};

AiryCache& airy_cache() {
  static AiryCache cache;
  return cache;
}

// Upper bin of the kinematics of models 13 and 16: the components whose
// deep-water wavelength 1.56/f^2 is at least |ze|/PM.
int airy_cut_bin(int iexcod, float ze, float pm, float df, int u) {
  const bool cut = (iexcod == 16 && ze != 0.0f) || (iexcod == 13 && ze > 0.0f);
  if (!cut || pm < 0.0f) return u;
  const double top = std::sqrt(1.56 * static_cast<double>(pm) / std::fabs(ze)) / df + 1.0;
  if (!(top < static_cast<double>(u))) return u;
  return static_cast<int>(top);
}

}  // namespace

void Sim_ClearCplx(float* z, int n) {
  for (int i = 0; i < 2 * n; ++i) z[i] = 0.0f;
}

void AIRY(int iexcod, const float* coord, float dep, int ic, int ik, float df, int nf, int its,
          int ifl, int ifh, const float* auxs, const float* sinp, const float* winp, int ninp,
          int itd, int nd, float expon, float theta, std::int32_t& iran, int iamp, const float* r,
          float* out, float* b, float* om, float* a, float* cs, float* sn, float* phi, float* k,
          float* zc, float* f, float* e, int& status, int lpu, float pm, int iwacur,
          const float* cur, int nspcp, float* sig, float dia, int iload, int& imcfcm,
          int& phase_flag, int isurch, const float* parsur, float seacor, int isow, float* s2,
          float* d2) {
  status = 0;
  AiryCache& st = airy_cache();
  const int n = 2 * nf;
  const float x = coord[0], y = coord[1], z = coord[2];
  if (iexcod == 1 && z > 0.0f) {
    // No series for a point above the still-water level under model 1: it
    // gets zeros rather than whatever the work space held.
    for (int j = 0; j < n; ++j) out[j] = 0.0f;
    for (int j = 0; j < n; ++j) e[j] = 0.0f;
    return;
  }
  float dt = 1.0f / (static_cast<float>(n) * df);
  const float th = theta * 3.1415927f / 180.0f;
  const float ze = (iexcod == 3 && z > 0.0f) ? 0.0f : z;
  const bool translated = its == 0 && isurch == 1 && parsur[0] > 0.0f;
  if (translated) dt = parsur[1];

  const bool setup = phase_flag == 0 || itd != st.itd || nf != st.nf || its != st.its ||
                     iran != st.iran || df != st.df;
  const bool record_only = !setup && ik == 1 && its == 0 && isurch == 1;
  // A new component set makes the coefficients and depth factors stale too.
  const bool coeffs = setup || record_only || phase_flag == 0 || x != st.x || y != st.y;
  const bool depths = setup || record_only || phase_flag == 0 || z != st.z;
  if (!setup && !record_only && !coeffs && !depths && ik == st.ik && ic == st.ic) return;

  if (setup || record_only) {
    if (setup) {
      if (nf < nd) {
        unit_write_line(lpu, "");
        unit_write_line(lpu, " ERROR FORM SUBROUTINE AIRY");
        unit_write_line(lpu, " Number of points for defining the spreading");
        unit_write_line(lpu, " is to large ");
        unit_write_line(lpu, " AVAILABLE :" + edit_i(nd, 10));
        unit_write_line(lpu, "");
        status = -1;
        return;
      }
      st.m = static_cast<int>(std::lround(std::log(static_cast<float>(n)) / 0.6931472f));
      st.na = ifh - ifl + 1;
      if (itd == 1) {
        Sim_SpreadDirs(cs + (ifl - 1), sn + (ifl - 1), nd, expon, th, st.na, phi, a, om, lpu, iran);
      }
    }
    if (its == 0) {
      if (translated) {
        // Read the record at the fractional position j + sigma (cyclic).
        float s = x * std::cos(th) + y * std::sin(th) + parsur[2];
        if (std::fabs(s) < 0.0001f) s = 0.0f;
        float k0 = 0.0f, u0 = 0.0f;
        int werr = 0;
        Sim_WaveNumber(kAiryTwoPi / parsur[0], dep, k0, 0, nullptr, 0, u0, werr);
        const float l0 = kAiryTwoPi / k0;
        const float sg = -(s * parsur[0] / l0) / parsur[1];
        const int n0 = static_cast<int>(sg);
        const float fr = std::fabs(sg - static_cast<float>(n0));
        auto rec = [&](int j) { return r[(((j - 1) % n) + n) % n]; };
        for (int j = 1; j <= n; ++j) {
          const float r0 = rec(j + n0);
          const float r1 = sg >= 0.0f ? rec(j + n0 + 1) : rec(j + n0 - 1);
          out[j - 1] = r0 + fr * (r1 - r0);
        }
      } else if (r != out) {
        for (int j = 0; j < n; ++j) out[j] = r[j];
      }
      TRASE(out, b, 1, n, n, 1, 2, lpu);
      CFFT(1, lpu, b, n, st.m);
      for (int i = 1; i <= nf + 1; ++i) {
        const float br = b[2 * (i - 1)], bi = b[2 * (i - 1) + 1];
        om[i - 1] = static_cast<float>(i - 1) * kAiryTwoPi * df;
        phi[i - 1] = std::atan2(bi, br);
        a[i - 1] = (i <= nf ? 2.0f : 1.0f) * std::sqrt(br * br + bi * bi);
      }
    } else if (setup) {
      Sim_RandPhases(phi + (ifl - 1), st.na, iran);
      Sim_SpecAmps(a, om, nf, df, ifl, ifh, its, auxs, sinp, winp, ninp, iamp, iran);
    }
    int werr = 0;
    if (iexcod == 14 && ze > 0.0f) {
      float up = 0.0f;
      Sim_WaveNumber(2.0f * 3.1415927f * pm, dep, st.kp, iwacur, cur, nspcp, up, werr);
    }
    if (werr == 0) {
      Sim_WaveNumbers(k + (ifl - 1), om + (ifl - 1), st.na, dep, iwacur, cur, nspcp,
                      sig + (ifl - 1), werr);
    }
    if (werr != 0) {
      status = -1;
      phase_flag = 0;
      return;
    }
    for (int i = ifl; i <= ifh; ++i) {
      sig[i - 1] = om[i - 1] - k[i - 1] * sig[i - 1] * static_cast<float>(iwacur);
    }
    st.itd = itd;
    st.nf = nf;
    st.its = its;
    st.iran = iran;
    st.df = df;
  }

  if (coeffs) {
    Sim_ClearCplx(zc, nf + 1);
    for (int i = ifl; i <= ifh; ++i) {
      float psi = phi[i - 1];
      if (!translated) {
        const float cb = itd == 1 ? cs[i - 1] : std::cos(th);
        const float sb = itd == 1 ? sn[i - 1] : std::sin(th);
        psi -= k[i - 1] * (x * cb + y * sb);
      }
      zc[2 * (i - 1)] = a[i - 1] * std::cos(psi);
      zc[2 * (i - 1) + 1] = a[i - 1] * std::sin(psi);
    }
    if (isow > 0) {
      Sim_SecondOrder(s2, zc, d2, dt, n, isow);
      for (int i = 0; i < 2 * nf; ++i) zc[i] = s2[i];
    }
    if (isurch == 2) {
      Sim_ClearCplx(b, n);
      for (int i = ifl; i <= ifh; ++i) {
        b[2 * (i - 1)] = zc[2 * (i - 1)];
        b[2 * (i - 1) + 1] = zc[2 * (i - 1) + 1];
      }
      CFFT(-1, lpu, b, n, st.m);
      for (int j = 0; j < n; ++j) out[j] = b[2 * j];
      int herr = 0;
      Sim_Hermite(out, out, n, parsur[0], parsur[1], herr);
      if (herr != 0) {
        status = -1;
        phase_flag = 0;
        return;
      }
      TRASE(out, b, 1, n, n, 1, 2, lpu);
      CFFT(1, lpu, b, n, st.m);
      for (int i = 1; i <= nf; ++i) {
        const float br = b[2 * (i - 1)], bi = b[2 * (i - 1) + 1];
        const float mag = 2.0f * std::sqrt(br * br + bi * bi);
        const float ph = std::atan2(bi, br);
        zc[2 * (i - 1)] = mag * std::cos(ph);
        zc[2 * (i - 1) + 1] = mag * std::sin(ph);
      }
    }
    st.x = x;
    st.y = y;
  }

  if (depths) {
    st.lf = ifl - 1;
    for (int i = ifl; i <= ifh && dep * k[i - 1] <= 50.0f; ++i) st.lf = i;
    st.z = z;
  }

  // Pass 1: the elevation from every active bin.
  Sim_ClearCplx(b, n);
  for (int i = ifl; i <= ifh; ++i) {
    b[2 * (i - 1)] = zc[2 * (i - 1)];
    b[2 * (i - 1) + 1] = zc[2 * (i - 1) + 1];
  }
  CFFT(-1, lpu, b, n, st.m);
  for (int j = 0; j < n; ++j) e[j] = b[2 * j] * seacor;

  if (ik != 1) {
    // Depth factors in the form of the component: sinh for the vertical.
    const bool vertical = ic == 3;
    if (iexcod == 14 && ze > 0.0f) {
      const float kp = st.kp;
      float g;
      if (kp * dep > 50.0f) {
        g = std::exp(kp * ze);
      } else {
        g = (vertical ? std::sinh(kp * (dep + ze)) : std::cosh(kp * (dep + ze))) / std::sinh(kp * dep);
      }
      for (int i = ifl; i <= ifh; ++i) f[i - 1] = g;
    } else {
      for (int i = ifl; i <= ifh; ++i) {
        const float ki = k[i - 1];
        if (i <= st.lf) {
          f[i - 1] = (vertical ? std::sinh(ki * (dep + ze)) : std::cosh(ki * (dep + ze))) / std::sinh(ki * dep);
        } else {
          f[i - 1] = std::exp(ki * ze);
        }
      }
    }
    const int u = ik == 4 ? ifh : airy_cut_bin(iexcod, ze, pm, df, ifh);
    Sim_ClearCplx(b, n);
    for (int i = ifl; i <= u; ++i) {
      const float zr = zc[2 * (i - 1)], zi = zc[2 * (i - 1) + 1];
      const float cb = itd == 1 ? cs[i - 1] : std::cos(th);
      const float sb = itd == 1 ? sn[i - 1] : std::sin(th);
      const float s1 = sig[i - 1] * f[i - 1];
      const float s2f = sig[i - 1] * sig[i - 1] * f[i - 1];
      float br = 0.0f, bi = 0.0f;
      if (ik == 4) {
        br = f[i - 1] * zr;
        bi = f[i - 1] * zi;
      } else if (ik == 2) {
        if (ic == 3) {
          br = -s1 * zi;
          bi = s1 * zr;
        } else {
          const float h = ic == 1 ? cb : sb;
          br = s1 * h * zr;
          bi = s1 * h * zi;
        }
      } else {
        if (ic == 3) {
          br = -s2f * zr;
          bi = -s2f * zi;
        } else {
          const float h = ic == 1 ? cb : sb;
          br = -s2f * h * zi;
          bi = s2f * h * zr;
        }
      }
      b[2 * (i - 1)] = br;
      b[2 * (i - 1) + 1] = bi;
    }
    if (ik == 3 && iload == 4 && dia > 0.0f) {
      for (int i = std::max(2, ifl); i <= u; ++i) {
        float c = 1.0f, delta = 0.0f;
        Sim_MacCamyFuchs(c, delta, om[i - 1], dia, dep, 3.1415927f);
        const float ang = -delta * 3.1415927f / 180.0f;
        const float br = b[2 * (i - 1)], bi = b[2 * (i - 1) + 1];
        b[2 * (i - 1)] = c * (br * std::cos(ang) - bi * std::sin(ang));
        b[2 * (i - 1) + 1] = c * (br * std::sin(ang) + bi * std::cos(ang));
      }
      imcfcm = 1;
    }
    CFFT(-1, lpu, b, n, st.m);
  }
  // The real parts, compacted in place (OUT and B share storage).
  const float scale = ik == 1 ? seacor : 1.0f;
  for (int j = 0; j < n; ++j) out[j] = b[2 * j] * scale;
  if (iexcod != 1 && iexcod != 6 && iexcod != 7 && ik != 1) {
    for (int j = 0; j < n; ++j) {
      if (e[j] < z) out[j] = 0.0f;
    }
  }
  st.ik = ik;
  st.ic = ic;
  phase_flag = 1;
}

}  // namespace zanto
