// Convective acceleration terms and the diffraction factor of the wave
// simulation.
#include "loads/waves/simulation/convective_terms.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "loads/waves/simulation/dispersion_current.h"
#include "loads/waves/simulation/fourier_transform.h"

namespace zanto {

namespace {

// Diffraction parameters x = k D/2 of the table: 0.02..1.00 by 0.02 and
// 1.2..10.0 by 0.2.
constexpr int kMcfRows = 95;

float mcf_parameter(int row) {
  return row < 50 ? 0.02f * static_cast<float>(row + 1) : 1.0f + 0.2f * static_cast<float>(row - 49);
}

struct McfTable {
  std::array<float, kMcfRows> x{}, amp{}, phase{};
};

// A(x) = 1/sqrt(J1'(x)^2 + Y1'(x)^2) to four decimals and
// delta(x) = atan2(J1'(x), Y1'(x)) in degrees to two, from the Bessel
// functions of order 1 (J1' = J0 - J1/x, Y1' = Y0 - Y1/x).
const McfTable& mcf_table() {
  static const McfTable table = [] {
    McfTable t;
    for (int i = 0; i < kMcfRows; ++i) {
      const double x = mcf_parameter(i);
      const double jp = std::cyl_bessel_j(0.0, x) - std::cyl_bessel_j(1.0, x) / x;
      const double yp = std::cyl_neumann(0.0, x) - std::cyl_neumann(1.0, x) / x;
      t.x[i] = static_cast<float>(x);
      t.amp[i] = static_cast<float>(std::round(1.0e4 / std::sqrt(jp * jp + yp * yp)) / 1.0e4);
      t.phase[i] = static_cast<float>(std::round(std::atan2(jp, yp) * 180.0 / M_PI * 100.0) / 100.0);
    }
    return t;
  }();
  return table;
}

// One series by inverse transform of the coefficients coef(i) on IFL..IFH.
template <class Coef>
void conv_series(float* out, float* bp, int nf, int ifl, int ifh, int m, int lpu, Coef coef) {
  const int n = 2 * nf;
  for (int j = 0; j < 2 * n; ++j) bp[j] = 0.0f;
  for (int i = ifl; i <= ifh; ++i) {
    const auto c = coef(i);
    bp[2 * (i - 1)] = c[0];
    bp[2 * (i - 1) + 1] = c[1];
  }
  CFFT(-1, lpu, bp, n, m);
  for (int j = 0; j < n; ++j) out[j] = bp[2 * j];
}

}  // namespace

void Sim_ConvAccel(int iexcod, const float* coord, float dep, int ic, int nf, int ifl, int ifh,
                   int itd, float theta, float* v, float* u1, float* u2, float* fc, float* fs,
                   float* out, float* bp, const float* cs, const float* sn, const float* k,
                   const float* z, float* /*f*/, const float* e, const float* sig, float /*dia*/,
                   int& status, int& setup_flag, const int* iopadd, int lpu, float zcut) {
  const float zp = coord[2];
  if (iexcod == 1 && zp > 0.0f) return;
  status = 0;
  const int n = 2 * nf;
  const int m = static_cast<int>(std::lround(std::log2(static_cast<double>(n))));
  const int imcfcm = iopadd[1];
  const int iload = iopadd[2];
  for (int j = 0; j < n; ++j) v[j] = 0.0f;
  // The larger option 2 or more makes the terms replace the acceleration,
  // except that the diffraction-corrected acceleration of ILOAD 4 is kept.
  if (std::max(imcfcm, iload) >= 2 && iload != 4) {
    for (int j = 0; j < n; ++j) out[j] = 0.0f;
  }
  if (zp < zcut || (ic != 1 && ic != 2)) {
    setup_flag = 1;
    return;
  }
  const float th = theta * 3.1415927f / 180.0f;
  auto horiz = [&](int i) {
    if (itd == 1) return ic == 1 ? cs[i - 1] : sn[i - 1];
    return ic == 1 ? std::cos(th) : std::sin(th);
  };
  bool deep = false;
  for (int i = ifl; i <= ifh; ++i) {
    const float ki = k[i - 1];
    if (dep * ki > 50.0f) deep = true;
    if (deep) {
      fc[i - 1] = fs[i - 1] = std::exp(ki * zp);
    } else {
      fc[i - 1] = std::cosh(ki * (dep + zp)) / std::sinh(ki * dep);
      fs[i - 1] = std::sinh(ki * (dep + zp)) / std::sinh(ki * dep);
    }
  }
  auto zre = [z](int i) { return z[2 * (i - 1)]; };
  auto zim = [z](int i) { return z[2 * (i - 1) + 1]; };
  using C2 = std::array<float, 2>;
  // u: sigma Fc h Z.
  conv_series(u1, bp, nf, ifl, ifh, m, lpu, [&](int i) {
    const float s = sig[i - 1] * fc[i - 1] * horiz(i);
    return C2{s * zre(i), s * zim(i)};
  });
  if (imcfcm > 0) {
    // du/ds along the propagation: -I k sigma Fc h Z.
    conv_series(u2, bp, nf, ifl, ifh, m, lpu, [&](int i) {
      const float s = k[i - 1] * sig[i - 1] * fc[i - 1] * horiz(i);
      return C2{s * zim(i), -s * zre(i)};
    });
    for (int j = 0; j < n; ++j) v[j] += u1[j] * u2[j];
  }
  if (iload > 0) {
    // dw/dz: I k sigma Fc Z.
    conv_series(u2, bp, nf, ifl, ifh, m, lpu, [&](int i) {
      const float s = k[i - 1] * sig[i - 1] * fc[i - 1];
      return C2{-s * zim(i), s * zre(i)};
    });
    for (int j = 0; j < n; ++j) v[j] += 0.5f * u1[j] * u2[j];
  }
  if (imcfcm > 0) {
    // du/dz: k sigma Fs h Z; then w: I sigma Fs Z.
    conv_series(u2, bp, nf, ifl, ifh, m, lpu, [&](int i) {
      const float s = k[i - 1] * sig[i - 1] * fs[i - 1] * horiz(i);
      return C2{s * zre(i), s * zim(i)};
    });
    conv_series(u1, bp, nf, ifl, ifh, m, lpu, [&](int i) {
      const float s = sig[i - 1] * fs[i - 1];
      return C2{-s * zim(i), s * zre(i)};
    });
    for (int j = 0; j < n; ++j) v[j] += u1[j] * u2[j];
  }
  if (iexcod != 1 && iexcod != 6 && iexcod != 7) {
    for (int j = 0; j < n; ++j) {
      if (e[j] < zp) v[j] = 0.0f;
    }
  }
  for (int j = 0; j < n; ++j) out[j] += v[j];
  setup_flag = 1;
}

void Sim_MacCamyFuchs(float& c, float& delta, float w, float d, float h, float pi) {
  float k = 0.0f;
  Sim_PlainWaveNumber(w, h, k);
  c = 1.0f;
  delta = 0.0f;
  const float x = 0.5f * d * k;
  const McfTable& t = mcf_table();
  if (!(x >= t.x[0])) return;
  int up = kMcfRows - 1, lo = kMcfRows - 1;
  for (int i = 0; i < kMcfRows; ++i) {
    if (t.x[i] > x) {
      up = i;
      lo = i - 1;
      break;
    }
  }
  float amp = t.amp[lo], ph = t.phase[lo];
  if (up != lo) {
    const float r = (x - t.x[lo]) / (t.x[up] - t.x[lo]);
    amp += r * (t.amp[up] - t.amp[lo]);
    ph += r * (t.phase[up] - t.phase[lo]);
  }
  c = 4.0f * amp / (pi * x * x) * 0.5f;
  delta = ph;
}

void Sim_PlainWaveNumber(float w, float h, float& k) {
  // The relation without current: the Doppler-free case of the general one.
  float u = 0.0f;
  int ierr = 0;
  Sim_WaveNumber(w, h, k, 0, nullptr, 0, u, ierr);
}

}  // namespace zanto
