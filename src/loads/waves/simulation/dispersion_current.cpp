// Dispersion relation with current of the wave simulation.
#include "loads/waves/simulation/dispersion_current.h"

#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr float kInvG = 0.1019368f;     // 1/g
constexpr float kInvSqrtG = 0.319275f;  // 1/sqrt(g)
constexpr float kG = 9.81f;
// Newton converges in a handful of steps wherever the relation has a root;
// beyond this the current stops the wave.
constexpr int kMaxWaveNumberIterations = 200;

}  // namespace

void Sim_WaveNumber(float w, float h, float& k, int icur, const float* cur, int ncur, float& u,
                    int& ierr) {
  ierr = 0;
  const float shallow = w * kInvSqrtG / std::sqrt(h);
  const float deep = (w * kInvSqrtG) * (w * kInvSqrtG);
  float kk = 0.5f * (shallow + deep);
  const bool shear = ncur == 2 && icur == 1;
  const float om = shear ? cur[2] : 0.0f;
  u = 0.0f;
  for (int it = 1; it <= kMaxWaveNumberIterations; ++it) {
    const float t = std::tanh(kk * h);
    float knew;
    if (shear) {
      const float c = cur[1] - om * t / (2.0f * kk);
      const float sig = w - kk * c;
      const float f = sig * sig * kInvG - kk * t - t * t * om * om / (4.0f * kG);
      const float fp = kk * h * t * t - t - kk * h - 2.0f * sig * c * kInvG -
                       (om * om / (2.0f * kG)) * h * t * (1.0f - t * t);
      knew = kk - f / fp;
      const float tn = std::tanh(knew * h);
      u = c + (om * om / (8.0f * kG)) * (tn / knew) * std::sqrt(kG * tn / knew);
    } else {
      u = 0.0f;
      if (icur == 1) Sim_EffCurrent(cur, ncur, h, kk, u);
      const float sig = w - kk * u;
      const float f = sig * sig * kInvG - kk * t;
      const float fp = kk * h * t * t - t - kk * h - 2.0f * sig * u * kInvG;
      knew = kk - f / fp;
    }
    if (!std::isfinite(knew)) break;
    if (std::fabs(kk - knew) / kk <= 0.01f) {
      // A root at k <= 0 is no wave running on the current.
      if (knew <= 0.0f) break;
      k = knew;
      return;
    }
    kk = knew;
  }
  write_error_in(kUnitPrint, "Sim_WaveNumber");
  unit_write_line(kUnitPrint, "    No wave number for the angular frequency " + edit_e0(w, 12, 4) +
                                  " in the depth " + edit_e0(h, 12, 4));
  unit_write_line(kUnitPrint, "    (the current is too strong against the wave)");
  k = 0.0f;
  u = 0.0f;
  ierr = -1;
}

void Sim_WaveNumbers(float* k, const float* om, int n, float h, int icur, const float* cur,
                     int ncur, float* u, int& ierr) {
  ierr = 0;
  for (int i = 0; i < n; ++i) {
    Sim_WaveNumber(om[i], h, k[i], icur, cur, ncur, u[i], ierr);
    if (ierr != 0) return;
  }
}

void Sim_EffCurrent(const float* cur, int ncur, float h, float k, float& u) {
  const float kh2 = 2.0f * k * h;
  const bool finite = kh2 < 35.0f;
  const float d = finite ? std::sinh(kh2) : 1.0f;
  u = 0.0f;
  for (int i = 1; i <= ncur - 1; ++i) {
    float za = cur[3 * i - 3];
    float zb = cur[3 * i];
    float uu = cur[3 * i - 2];
    const float s = cur[3 * i - 1];
    if (zb > 0.0f) continue;
    if (za > 0.0f) {
      uu -= s * za;
      za = 0.0f;
    }
    if (zb < -h) zb = -h;
    // u is the speed at the segment's top za, so the profile over the
    // segment is u + s (z - za) = (u - s za) + s z: the integral of the
    // constant part takes u - s za, the part s z the terms A and W below.
    const float u0 = uu - s * za;
    float a, b, wt;
    if (finite) {
      const float pa = 2.0f * k * (za + h);
      const float pb = 2.0f * k * (zb + h);
      b = u0 * (std::sinh(pa) - std::sinh(pb));
      a = s * (za * std::sinh(pa) - zb * std::sinh(pb));
      wt = s * (std::cosh(pa) - std::cosh(pb)) / (2.0f * k);
    } else {
      // Deep water: 2k cosh(2k(z + h))/sinh(2kh) is 2k exp(2kz); the
      // integral of s z 2k exp(2kz) is s (z - 1/(2k)) exp(2kz), so the last
      // term is divided by 2k as in the finite-depth form.
      const float p = std::exp(2.0f * k * za);
      const float q = std::exp(2.0f * k * zb);
      b = u0 * (p - q);
      a = s * (za * p - zb * q);
      wt = s * (p - q) / (2.0f * k);
    }
    u += (a + b - wt) / d;
  }
}

}  // namespace zanto
