// The per-load-type drivers of the wave and current loads on beam members:
// surface elevation at the point, the section's submergence, the water
// kinematics of the wave theory plus the current, and the Morison force
// with its added terms.
#include "loads/hydro/beam_wave_loads.h"

#include <cmath>
#include <cstdint>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/hydro/airy_kinematics.h"
#include "loads/hydro/morison_force.h"
#include "loads/hydro/nonlinear_wave_kinematics.h"
#include "loads/hydro/section_submergence.h"
#include "loads/hydro/sea_surface_motion.h"
#include "numerics/dense_inversion.h"

namespace zanto {

namespace {

enum class BeamWaveTheory { Airy, Stokes, Stream };

constexpr double kBeamWaveIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

const double* beam_wave_record(const double* W, const std::int32_t* list, int i) {
  return W + (list[i] - 1);
}

// The driver's own failure line after the called routine's lines.
void beam_wave_fail(const char* name, int lpu, int& ierr) {
  write_error_in(lpu, name);
  ierr -= 1;
}

// The kinematics of one record at the shifted point, global axes.
bool beam_wave_record_kinematics(BeamWaveTheory theory, double t, const double* rec,
                                 const double* P, double eta, double g, double D, bool mccamy,
                                 double* vel, double* acc, int lpu) {
  int st = 0;
  switch (theory) {
    case BeamWaveTheory::Airy: {
      const double w1 = rec[0];
      const int variant = nint(10.0 * (w1 - nint(w1)));
      if (variant == 0) {
        LOA01A(t, rec, P, kBeamWaveIdentity, vel, acc, eta, g, lpu, st);
      } else if (variant == 1) {
        LOA01B(t, rec, P, kBeamWaveIdentity, vel, acc, eta, g, lpu, st);
      } else {
        return false;
      }
      if (st == 0 && mccamy) Loa01a_McCamy(t, rec, P, kBeamWaveIdentity, D, acc, eta, g, lpu, st);
      break;
    }
    case BeamWaveTheory::Stokes:
      LOA02A(t, rec, P, kBeamWaveIdentity, vel, acc, eta, g, lpu, st);
      break;
    case BeamWaveTheory::Stream:
      LOA04A(t, rec, P, kBeamWaveIdentity, vel, acc, eta, g, lpu, st);
      break;
  }
  return st == 0;
}

// One integration point: the common flow of the regular-wave drivers.
// LOAD01 alone has the preset surface, the variants, the MacCamy-Fuchs
// correction, the six kinematics factors and the surface-proximity term.
void beam_wave_point(BeamWaveTheory theory, const char* name, double t, const double* W,
                     const std::int32_t* list, int n, const double* point, const double* vs,
                     const double* as, double* H, const double* T, const double* c, double* F,
                     int lpu, int& ierr) {
  auto h = v1(H);
  const bool airy = theory == BeamWaveTheory::Airy;
  for (int i = 0; i < 3; ++i) F[i] = 0.0;
  h(9) = 0.0;
  h(10) = -1e6;
  for (int i = 13; i <= 18; ++i) h(i) = 0.0;
  if (n < 1) return;
  const double* R = beam_wave_record(W, list, 0);
  h(12) = R[2];
  const double x = point[0], y = point[1], z = point[2];
  if (z <= R[5] - R[6]) return;

  const double D = h(1), Cm = h(3), rho = h(6), g = h(7);
  double Cd = h(2);
  const double kf[3] = {h(8), h(42), h(43)};
  double u[3] = {c[0], c[1], c[2]};
  double a[3] = {0.0, 0.0, 0.0};

  double P[4] = {x - c[3] * t, y - c[4] * t, z - c[5] * t, g};
  double eta = 0.0;
  const bool preset = airy && nint(h(39)) >= 1 && nint(h(40)) >= 1;
  if (preset) {
    eta = h(41);
    u[0] = u[1] = u[2] = 0.0;
  } else {
    int st = 0;
    for (int i = 0; i < n; ++i) {
      const double* rec = beam_wave_record(W, list, i);
      if (nint(rec[0]) > 1000) continue;
      eta += SEALEV(t, rec, P, lpu, st);
      if (st != 0) return beam_wave_fail(name, lpu, ierr);
    }
  }
  const double zrel = z - (R[5] + eta);
  h(10) = zrel;
  h(11) = eta;
  const double s = SubDepth_Circ(zrel, D, T);
  if (s <= 0.0) {
    h(9) = 1.0;
    return;
  }
  const double frac = s > D ? 1.0 : SubFrac_Circ(zrel, D, T);
  const bool entry = nint(h(32)) == 1;
  if (frac < 0.5) P[2] -= entry ? D : D / 2.0;

  if (!preset) {
    const bool mccamy = airy && nint(h(31)) == 1;
    for (int i = 0; i < n; ++i) {
      const double* rec = beam_wave_record(W, list, i);
      if (nint(rec[0]) > 1000) continue;
      double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
      if (!beam_wave_record_kinematics(theory, t, rec, P, eta, g, D, mccamy, vel, acc, lpu))
        return beam_wave_fail(name, lpu, ierr);
      for (int k = 0; k < 3; ++k) {
        u[k] += kf[k] * vel[k];
        a[k] += kf[k] * acc[k];
      }
    }
    if (airy && h(36) > 0.0) {
      for (int k = 0; k < 3; ++k) {
        u[k] *= h(1001 + k);
        a[k] *= h(1004 + k);
      }
    }
  }

  const double ug[3] = {u[0], u[1], u[2]};
  double work[3];
  std::int32_t vst = 0;
  for (int k = 0; k < 3; ++k) h(13 + k) = u[k], h(16 + k) = a[k];
  VECTRA(T, &h(13), work, 3, 3, 1, 1, lpu, vst);
  if (vst == 0) VECTRA(T, &h(16), work, 3, 3, 1, 1, lpu, vst);
  if (vst != 0) return beam_wave_fail(name, lpu, ierr);

  const bool curves = nint(h(30)) == 1;
  double CL = 0.0, alpha = 0.0;
  int st = 0;
  if (curves) {
    double Q[5] = {0, 0, 0, 0, 0}, slopes[4];
    LOA_1008(ug, vs, T, &h(51), Q, slopes, lpu, st);
    if (st != 0) return beam_wave_fail(name, lpu, ierr);
    Cd = Q[1];
    CL = Q[2];
    alpha = Q[4];
  }
  const double* Wk = &h(13);
  LOA_1003(t, Wk, vs, as, nint(h(29)), D, Cd, Cm, rho, T, F, lpu, st);
  if (st != 0) return beam_wave_fail(name, lpu, ierr);
  for (int k = 0; k < 3; ++k) F[k] *= frac;
  if (entry) Slam_Force(frac, Wk, vs, D, rho, T, F, lpu, st);
  if (st == 0 && airy && s < 2.0 * D) LOA_1004(s, c, vs, D, rho, T, F, Cd, lpu, st);
  if (st == 0 && h(33) > 1e-10) LOA_1013(t, Wk, vs, D, h(33), rho, s, T, F, lpu, st);
  if (st == 0 && curves && std::abs(CL) > 1e-10)
    LOA_1021(t, Wk, vs, alpha, D, CL, rho, s, T, F, lpu, st);
  if (st != 0) beam_wave_fail(name, lpu, ierr);
}

}  // namespace

void LOAD01(double t, const double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr) {
  beam_wave_point(BeamWaveTheory::Airy, "LOAD01", t, W, list, n, point, vs, as, H, T, c, F, lpu,
                  ierr);
}

void LOAD02(double t, const double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr) {
  beam_wave_point(BeamWaveTheory::Stokes, "LOAD02", t, W, list, n, point, vs, as, H, T, c, F, lpu,
                  ierr);
}

void LOAD04(double t, const double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr) {
  beam_wave_point(BeamWaveTheory::Stream, "LOAD04", t, W, list, n, point, vs, as, H, T, c, F, lpu,
                  ierr);
}

}  // namespace zanto
