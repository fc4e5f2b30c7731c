// Regular-wave models of the wave simulation.
#include "loads/waves/simulation/regular_wave_models.h"

#include <cmath>

#include "loads/waves/simulation/dispersion_current.h"
#include "loads/waves/simulation/second_order_engine.h"
#include "loads/waves/stokes_wave.h"

namespace zanto {

namespace {

// Computes the series of one regular wave at one point from closed-form expressions: linear,
// stretched, second-order or fifth-order Stokes. The linear and second-order entries first reduce
// period, direction and position to one RegularWave, whose ok flag has to be tested before its
// wave number is used. The three stretched entries differ just in a lambda that gives level and
// depth at each instant, and reg_stretched runs their common loop. Nothing is kept between calls.
// Results fill the first np values of the output, and many requests write the elevation to the
// next np, so the output needs room for 2 np.
constexpr float kRegPi = 3.1415927f;

// Wave number, phase at the point and intrinsic frequency of the wave.
struct RegularWave {
  // om is the frequency met at the fixed point and drives the phase in time; sig is om without the
  // current's share and scales velocities and accelerations. beta and b are in radians.
  float om = 0.0f, beta = 0.0f, k = 0.0f, b = 0.0f, sig = 0.0f, a = 0.0f;
  bool ok = true;
  // Built from the instant's index rather than by adding up steps, so rounding does not accumulate
  // along the series. The elevation is a sin(psi).
  float psi(int j, float dt) const { return static_cast<float>(j) * dt * om + b; }
};

// The period must not be zero. When the dispersion solver reports an error, ok turns false, and
// each caller then writes zeros instead of evaluating with an unusable k.
RegularWave regular_wave(float wper, float ampl, float phase, float theta, float x, float y,
                         float dep, int iwacur, const float* surcur, int nspcp) {
  RegularWave rw;
  rw.om = 6.2831855f / wper;
  rw.beta = theta * kRegPi / 180.0f;
  rw.a = ampl;
  float u = 0.0f;
  int ierr = 0;
  Sim_WaveNumber(rw.om, dep, rw.k, iwacur, surcur, nspcp, u, ierr);
  rw.ok = ierr == 0;
  // The phase at the point lags by k times the distance along the direction of travel, x cos(beta)
  // + y sin(beta).
  rw.b = phase * kRegPi / 180.0f - rw.k * std::cos(rw.beta) * x - rw.k * std::sin(rw.beta) * y;
  // IWACUR multiplies the current speed, so 0 gives sig = om. With IWACUR 1, om 0.6, u 1.0 and k
  // 0.04, sig is 0.56.
  rw.sig = rw.om - static_cast<float>(iwacur) * u * rw.k;
  return rw;
}

// Folds kind and component into one selector: 1 elevation, 2 to 4 velocity x, y, vertical, 5 to 7
// acceleration in the same order. IK 3 with IC 3 gives 7. A result outside 1..7 falls back to the
// elevation.
int reg_selector(int ik, int ic) {
  int s = 1;
  if (ik == 2) s = ic + 1;
  if (ik == 3) s = ic + 4;
  return (s < 1 || s > 7) ? 1 : s;
}

// cosh(k s)/sinh(k D) (or sinh(k s)/sinh(k D)); beyond k D = 35 the ratio
// is exp(k (s - D)) to far below single precision, and the hyperbolic
// functions would overflow.
float reg_depth_factor(bool vertical, float k, float s, float d) {
  if (k * d > 35.0f) return std::exp(k * (s - d));
  return (vertical ? std::sinh(k * s) : std::cosh(k * s)) / std::sinh(k * d);
}

// Series value of selector S (2..7) at phase psi with depth factor g.
float reg_value(int s, const RegularWave& rw, float psi, float g) {
  // Each time derivative brings one factor sig. At a crest, psi = 90 degrees, the horizontal
  // velocity peaks, the vertical velocity is 0 and the vertical acceleration is -a sig^2 g,
  // opposing the elevation.
  const float a = rw.a, sg = rw.sig;
  switch (s) {
    case 2: return a * sg * std::cos(rw.beta) * std::sin(psi) * g;
    case 3: return a * sg * std::sin(rw.beta) * std::sin(psi) * g;
    case 4: return a * sg * std::cos(psi) * g;
    case 5: return a * sg * sg * std::cos(rw.beta) * std::cos(psi) * g;
    case 6: return a * sg * sg * std::sin(rw.beta) * std::cos(psi) * g;
    default: return -a * sg * sg * std::sin(psi) * g;
  }
}

// The models whose level or depth follows the surface: (s, D) per instant.
template <class LevelDepth>
void reg_stretched(float* w, float wper, float ampl, float phase, float theta, float dt, int np,
                   int ik, int ic, float x, float y, float z, float dep, int iwacur,
                   const float* surcur, int nspcp, LevelDepth level_depth) {
  const RegularWave rw = regular_wave(wper, ampl, phase, theta, x, y, dep, iwacur, surcur, nspcp);
  const int s = reg_selector(ik, ic);
  if (!rw.ok) {
    for (int j = 0; j < np; ++j) w[j] = 0.0f;
    return;
  }
  for (int j = 0; j < np; ++j) {
    const float psi = rw.psi(j, dt);
    const float eta = rw.a * std::sin(psi);
    if (s == 1) {
      w[j] = eta;
      continue;
    }
    // Level and depth follow the instant's elevation, so the depth factor has to be recomputed
    // inside the loop.
    float lev = 0.0f, d = 0.0f;
    level_depth(eta, lev, d);
    w[j] = reg_value(s, rw, psi, reg_depth_factor(s == 4 || s == 7, rw.k, lev, d));
    // The second half receives the elevation for velocities; for accelerations it is not touched.
    if (s <= 4) w[np + j] = eta;
  }
  if (s == 1) return;
  // Instants with the point above the surface are cleared in a second pass that recomputes the
  // same elevation. The test is strict, so a point exactly on the surface keeps its value.
  for (int j = 0; j < np; ++j) {
    if (rw.a * std::sin(rw.psi(j, dt)) < z) w[j] = 0.0f;
  }
}

}  // namespace

void Sim_RegAiry(float* w, float wper, float ampl, float phase, float theta, float dt, int np,
                 int ik, int ic, float x, float y, float z, float dep, int iexcod, int& status,
                 int iwacur, const float* surcur, int nspcp) {
  status = 0;
  if (iexcod == 1 && z > 0.0f) {
    status = 1;
    return;
  }
  const RegularWave rw = regular_wave(wper, ampl, phase, theta, x, y, dep, iwacur, surcur, nspcp);
  if (!rw.ok) {
    for (int j = 0; j < np; ++j) w[j] = 0.0f;
    status = -1;
    return;
  }
  const int s = reg_selector(ik, ic);
  // With code 3, z = 2 and depth 50 the level above the bed is 50; code 2 would use 52 and give
  // larger values.
  const float zl = (iexcod == 3 && z > 0.0f) ? 0.0f : z;
  // Neither level nor depth varies with time here, so one factor serves the whole series.
  const float g = reg_depth_factor(s == 4 || s == 7, rw.k, zl + dep, dep);
  for (int j = 0; j < np; ++j) {
    const float psi = rw.psi(j, dt);
    const float eta = rw.a * std::sin(psi);
    if (s == 1) {
      w[j] = eta;
      continue;
    }
    // Code 1 skips the surface test: its point is at or below still water, and it keeps its value
    // even while a trough passes below it.
    w[j] = (iexcod != 1 && z > eta) ? 0.0f : reg_value(s, rw, psi, g);
    if (s == 2 || s == 3) w[np + j] = eta;
  }
}

void Sim_RegWheeler(float* w, float wper, float ampl, float phase, float theta, int /*lpu*/,
                    float dt, int np, int ik, int ic, float x, float y, float z, float dep,
                    int iwacur, const float* surcur, int nspcp) {
  reg_stretched(w, wper, ampl, phase, theta, dt, np, ik, ic, x, y, z, dep, iwacur, surcur, nspcp,
                [&](float eta, float& lev, float& d) {
                  // Maps surface to bed onto still-water level to bed: z = eta gives DEP and z =
                  // -DEP gives 0. With depth 50, eta 5 and z -10 the level is -15 / 1.1 + 50 =
                  // 36.4. Needs eta above -DEP.
                  lev = (z - eta) / (eta / dep + 1.0f) + dep;
                  d = dep;
                });
}

void Sim_RegStretch(float* w, float wper, float ampl, float phase, float theta, int /*lpu*/,
                    float dt, int np, int ik, int ic, float x, float y, float z, float dep,
                    int iwacur, const float* surcur, int nspcp) {
  reg_stretched(w, wper, ampl, phase, theta, dt, np, ik, ic, x, y, z, dep, iwacur, surcur, nspcp,
                [&](float eta, float& lev, float& d) {
                  // The same shift applies at every depth: depth 50, eta 5 and z -10 give 35. At
                  // the bed the level is therefore -eta, not 0 as in the Wheeler form.
                  lev = z - eta + dep;
                  d = dep;
                });
}

void Sim_RegSurfDepth(float* w, float wper, float ampl, float phase, float theta, float dt, int np,
                      int ik, int ic, float x, float y, float z, float dep, int iwacur,
                      const float* surcur, int nspcp) {
  reg_stretched(w, wper, ampl, phase, theta, dt, np, ik, ic, x, y, z, dep, iwacur, surcur, nspcp,
                [&](float eta, float& lev, float& d) {
                  // The level stays put and the divisor's depth changes, so at the surface, z =
                  // eta, level and depth agree.
                  lev = z + dep;
                  d = dep + eta;
                });
}

void Sim_RegSecOrd(float* w, float wper, float ampl, float phase, float theta, float dt, int np,
                   int ik, int ic, float x, float y, float z, float dep, int iwacur,
                   const float* surcur, int nspcp) {
  const RegularWave rw = regular_wave(wper, ampl, phase, theta, x, y, dep, iwacur, surcur, nspcp);
  if (!rw.ok) {
    for (int j = 0; j < np; ++j) w[j] = 0.0f;
    return;
  }
  // Projects horizontal components onto x or y; it stays 1 for the elevation and for vertical
  // components.
  float dir = 1.0f;
  if (ik == 2 || ik == 3) {
    if (ic == 1) dir = std::cos(rw.beta);
    if (ic == 2) dir = std::sin(rw.beta);
  }
  for (int j = 0; j < np; ++j) {
    // Sim_SecOrdComp works with cosines, so the phase is turned to pi/2 - psi and cos(th) equals
    // the sin(psi) of the linear models.
    const float th = 1.5707964f - (static_cast<float>(j) * rw.om * dt + rw.b);
    const float eta1 = rw.a * std::cos(th);
    if (ik != 1 && z > eta1) {
      w[j] = 0.0f;
    } else {
      float o1 = 0.0f, o2 = 0.0f;
      Sim_SecOrdComp(ik, th, z, rw.k, dep, rw.a, eta1, rw.sig, o1, o2, ic);
      w[j] = (o1 + o2) * dir;
    }
    // The second half holds the first-order elevation even when W itself holds the corrected one;
    // it is also the surface used for the dry test.
    w[np + j] = eta1;
  }
}

void Sim_RegStokes5(float* w, float theta, float dt, int np, int ik, int ic, float x, float y,
                    float z, float dep, const float* auxs, int /*lpu*/) {
  const float beta = theta * kRegPi / 180.0f;
  const float cb = std::cos(beta), sb = std::sin(beta);
  // AUXS must already hold the Stokes record that WavKin_Mk_Auxs stores for model 16; it is
  // widened to double for the evaluation.
  double coef[24];
  for (int i = 0; i < 24; ++i) coef[i] = auxs[i];
  // The flag travels as a float among the parameters, hence the rounding back to an integer.
  const int deep = static_cast<int>(std::lround(auxs[28]));
  const int s = reg_selector(ik, ic);
  for (int j = 0; j < np; ++j) {
    double xp = static_cast<double>(x) * cb + static_cast<double>(y) * sb;
    double sp_ = static_cast<double>(z) + dep;
    double u = 0, wv = 0, du = 0, dw = 0, sub = 0, eta = 0;
    int wet = 0;
    Stokes5_Eval(xp, sp_, static_cast<double>(j) * dt, u, wv, du, dw, sub, eta, wet, deep, coef, ik);
    w[np + j] = static_cast<float>(eta);
    float v = 0.0f;
    switch (s) {
      case 1: v = static_cast<float>(eta); break;
      case 2: v = cb * static_cast<float>(u); break;
      case 3: v = sb * static_cast<float>(u); break;
      case 4: v = -static_cast<float>(wv); break;
      case 5: v = cb * static_cast<float>(du); break;
      case 6: v = sb * static_cast<float>(du); break;
      default: v = -static_cast<float>(dw); break;
    }
    // A point that is not wet gets 0, but the elevation is exempt because it exists wherever the
    // point lies.
    if (s != 1 && wet != 1) v = 0.0f;
    w[j] = v;
  }
}

}  // namespace zanto
