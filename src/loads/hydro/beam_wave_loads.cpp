// The per-load-type drivers of the wave and current loads on beam members:
// surface elevation at the point, the section's submergence, the water
// kinematics of the wave theory plus the current, and the Morison force
// with its added terms.
#include "loads/hydro/beam_wave_loads.h"

#include <cmath>
#include <cstdint>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/hydro/morison_force.h"
#include "loads/hydro/section_submergence.h"
#include "loads/waves/airy_kinematics.h"
#include "loads/waves/nonlinear_wave_kinematics.h"
#include "loads/waves/sea_surface_motion.h"
#include "loads/waves/wave_data_routines.h"
#include "loads/waves/wave_records.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"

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

// Words 13 to 18 of the hydrodynamic record, global on entry, turned into
// element axes.
bool beam_wave_to_element(const double* T, double* H, int lpu) {
  double work[3];
  std::int32_t st = 0;
  VECTRA(T, H + 12, work, 3, 3, 1, 1, lpu, st);
  if (st == 0) VECTRA(T, H + 15, work, 3, 3, 1, 1, lpu, st);
  return st == 0;
}

// Which of the optional terms a driver applies.
struct BeamWaveTerms {
  bool curves;     // coefficient curves and lift (words 30, 51 on)
  bool entry;      // surface entry (word 32)
  bool proximity;  // surface proximity in current
  bool friction;   // axial friction (word 33)
};

// The force per unit length from the kinematics in words 13 to 18: the
// Morison force scaled by the submerged fraction, then the driver's optional
// terms; ug is the water velocity in global axes. False when a called
// routine failed.
bool beam_wave_forces(const BeamWaveTerms& terms, double t, double* H, const double* T,
                      const double* ug, const double* vs, const double* as, const double* c,
                      double frac, double s, double* F, int lpu) {
  auto h = v1(H);
  const double D = h(1), Cm = h(3), rho = h(6);
  double Cd = h(2);
  const bool curves = terms.curves && nint(h(30)) == 1;
  double CL = 0.0, alpha = 0.0;
  int st = 0;
  if (curves) {
    double Q[5] = {0, 0, 0, 0, 0}, slopes[4];
    LOA_1008(ug, vs, T, &h(51), Q, slopes, lpu, st);
    if (st != 0) return false;
    Cd = Q[1];
    CL = Q[2];
    alpha = Q[4];
  }
  const double* Wk = &h(13);
  LOA_1003(t, Wk, vs, as, nint(h(29)), D, Cd, Cm, rho, T, F, lpu, st);
  if (st != 0) return false;
  for (int k = 0; k < 3; ++k) F[k] *= frac;
  if (terms.entry && nint(h(32)) == 1) {
    // The inertia part of the Morison force (no drag coefficient), which
    // the entry force leaves in place.
    double Fi[3] = {0.0, 0.0, 0.0};
    LOA_1003(t, Wk, vs, as, nint(h(29)), D, 0.0, Cm, rho, T, Fi, lpu, st);
    if (st != 0) return false;
    for (int k = 0; k < 3; ++k) Fi[k] *= frac;
    Slam_Force(frac, Wk, vs, D, rho, T, Fi, F, lpu, st);
  }
  if (st == 0 && terms.proximity && s < 2.0 * D) LOA_1004(s, c, vs, D, rho, T, F, Cd, lpu, st);
  if (st == 0 && terms.friction && h(33) > 1e-10)
    LOA_1013(t, Wk, vs, D, h(33), rho, s, T, F, lpu, st);
  if (st == 0 && curves && std::abs(CL) > 1e-10)
    LOA_1021(t, Wk, vs, alpha, D, CL, rho, s, T, F, lpu, st);
  return st == 0;
}

// Steps common to every driver before the surface: F := 0, the written
// words cleared (word 12 the period of R); false when the point lies at or
// below the sea floor of R.
bool beam_wave_start(double* H, const double* R, const double* point, double* F) {
  auto h = v1(H);
  for (int i = 0; i < 3; ++i) F[i] = 0.0;
  h(9) = 0.0;
  h(10) = -1e6;
  for (int i = 13; i <= 18; ++i) h(i) = 0.0;
  h(12) = R[2];
  return point[2] > R[5] - R[6];
}

// The point against the surface eta of R: words 10 and 11, the depth s of
// the section's lowest point and the submerged fraction; false (word 9 := 1)
// when the section is dry.
bool beam_wave_submergence(double* H, const double* R, double z, double eta, const double* T,
                           double& s, double& frac) {
  auto h = v1(H);
  const double D = h(1);
  const double zrel = z - (R[5] + eta);
  h(10) = zrel;
  h(11) = eta;
  s = SubDepth_Circ(zrel, D, T);
  if (s <= 0.0) {
    h(9) = 1.0;
    return false;
  }
  frac = s > D ? 1.0 : SubFrac_Circ(zrel, D, T);
  return true;
}

// How far the evaluation point goes down for a section less than half
// submerged: D with the surface-entry switch, else D/2.
double beam_wave_lowering(const double* H, double frac) {
  if (!(frac < 0.5)) return 0.0;
  return nint(H[31]) == 1 ? H[0] : H[0] / 2.0;
}

// The component factors of words 8, 42 and 43.
void beam_wave_factors(const double* H, double* kf) {
  kf[0] = H[7], kf[1] = H[41], kf[2] = H[42];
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
  if (n < 1) {
    for (int i = 0; i < 3; ++i) F[i] = 0.0;
    return;
  }
  const double* R = beam_wave_record(W, list, 0);
  if (!beam_wave_start(H, R, point, F)) return;
  const double x = point[0], y = point[1], z = point[2];
  const double D = h(1), g = h(7);
  double kf[3];
  beam_wave_factors(H, kf);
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
  double s = 0.0, frac = 1.0;
  if (!beam_wave_submergence(H, R, z, eta, T, s, frac)) return;
  P[2] -= beam_wave_lowering(H, frac);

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
  for (int k = 0; k < 3; ++k) h(13 + k) = u[k], h(16 + k) = a[k];
  if (!beam_wave_to_element(T, H, lpu)) return beam_wave_fail(name, lpu, ierr);
  const BeamWaveTerms terms{true, true, airy, true};
  if (!beam_wave_forces(terms, t, H, T, ug, vs, as, c, frac, s, F, lpu))
    beam_wave_fail(name, lpu, ierr);
}


// The grid words of the record of load types 9 and 12 (o = LOASPW of it).
struct BeamWaveGrid {
  int o;
  int header;  // word o + h: the grid header starts there
  bool elevation, velocity, acceleration;
};

BeamWaveGrid beam_wave_grid(const double* grid) {
  auto r = v1(grid);
  BeamWaveGrid g{};
  g.o = LOASPW(grid);
  g.header = g.o + nint(r(g.o + 2));
  const int b = g.o + nint(r(g.o + 3));
  g.elevation = nint(r(b)) == 1;
  g.velocity = nint(r(b + 1)) == 1;
  g.acceleration = nint(r(b + 2)) == 1;
  return g;
}

// The theory kinematics of the listed records of types 1, 2 and 4 (each
// with its own elevation at P), the last one winning; M turns them. False
// when a routine failed.
bool beam_wave_theory_overwrite(double t, const double* W, const std::int32_t* list, int n,
                                const double* P, const double* M, double g, double* vel,
                                double* acc, int lpu) {
  for (int i = 0; i < n; ++i) {
    const double* rec = beam_wave_record(W, list, i);
    const int type = nint(rec[0]);
    if (type != 1 && type != 2 && type != 4) continue;
    int st = 0;
    const double own = SEALEV(t, rec, P, lpu, st);
    if (st != 0) return false;
    if (type == 1) LOA01A(t, rec, P, M, vel, acc, own, g, lpu, st);
    if (type == 2) LOA02A(t, rec, P, M, vel, acc, own, g, lpu, st);
    if (type == 4) LOA04A(t, rec, P, M, vel, acc, own, g, lpu, st);
    if (st != 0) return false;
  }
  return true;
}

// Grid-wave drivers (load types 9 and 12): theory elevation and kinematics
// of the listed records, replaced by the grid's own where it has them.
void beam_wave_grid_point(bool binary, const char* name, double t, double* W,
                          const std::int32_t* list, int n, const double* point, const double* vs,
                          const double* as, double* H, const double* T, const double* c,
                          double* F, int lpu, int& ierr) {
  auto h = v1(H);
  if (n < 1) {
    for (int i = 0; i < 3; ++i) F[i] = 0.0;
    return;
  }
  const double* R = beam_wave_record(W, list, 0);
  if (!beam_wave_start(H, R, point, F)) return;
  const double g = h(7);
  double P[4] = {point[0], point[1], point[2], g};
  double eta = 0.0;
  int st = 0;
  for (int i = 0; i < n; ++i) {
    const double* rec = beam_wave_record(W, list, i);
    const int type = nint(rec[0]);
    if (type < 1 || type > 4) continue;
    eta = SEALEV(t, rec, P, lpu, st);
    if (st != 0) return beam_wave_fail(name, lpu, ierr);
  }
  const BeamWaveGrid grid = beam_wave_grid(W);
  auto gw = v1(W);
  if (grid.elevation) {
    double& outside = gw(grid.header + 26);
    outside = -1.0;
    const double ge = binary ? SEAL12(t, W, P, lpu, st) : SEAL09(t, W, P, lpu, st);
    if (st != 0) return beam_wave_fail(name, lpu, ierr);
    if (outside == -1.0) eta = ge;
  }
  double s = 0.0, frac = 1.0;
  if (!beam_wave_submergence(H, R, point[2], eta, T, s, frac)) return;
  P[2] -= beam_wave_lowering(H, frac);

  double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
  if (!beam_wave_theory_overwrite(t, W, list, n, P, kBeamWaveIdentity, g, vel, acc, lpu))
    return beam_wave_fail(name, lpu, ierr);
  if (grid.velocity || grid.acceleration) {
    int inside = 0, nt = 0, nx = 0, ny = 0, nz = 0, node = 0, i = 0, j = 0, k = 0, i1 = 0, i2 = 0;
    double r = 0.0, trans[12], corners[24], local[3];
    const int mode = nint(h(34));
    if (binary) {
      Load12b(t, W, P, inside, nt, nx, ny, nz, node, i, j, k, i1, i2, r, mode, trans, corners,
              local, lpu, st);
    } else {
      Load09b(t, W, P, inside, nt, nx, ny, nz, node, i, j, k, i1, i2, r, mode, trans, corners,
              local, lpu, st);
    }
    if (st != 0) return beam_wave_fail(name, lpu, ierr);
    if (inside == 1) {
      const bool want[2] = {grid.velocity, grid.acceleration};
      double* out[2] = {vel, acc};
      for (int q = 0; q < 2; ++q) {
        if (!want[q]) continue;
        const double* V = &gw(grid.o + nint(gw(grid.o + 7 + q)));
        double v[3];
        GWF_TimInt(i1, i2, r, mode, corners, local, V, nx, ny, nz, i, j, k, v);
        std::int32_t vst = 0;
        double work[3];
        VECTRA(trans, v, work, 3, 3, 1, 2, lpu, vst);
        if (vst != 0) return beam_wave_fail(name, lpu, ierr);
        for (int m = 0; m < 3; ++m) out[q][m] = v[m];
      }
    }
  }
  double kf[3];
  beam_wave_factors(H, kf);
  double u[3], a[3];
  for (int m = 0; m < 3; ++m) u[m] = kf[m] * vel[m] + c[m], a[m] = kf[m] * acc[m];
  for (int m = 0; m < 3; ++m) h(13 + m) = u[m], h(16 + m) = a[m];
  if (!beam_wave_to_element(T, H, lpu)) return beam_wave_fail(name, lpu, ierr);
  const BeamWaveTerms terms{true, false, true, true};
  if (!beam_wave_forces(terms, t, H, T, u, vs, as, c, frac, s, F, lpu))
    beam_wave_fail(name, lpu, ierr);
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

void LOAD09(double t, double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr) {
  beam_wave_grid_point(false, "LOAD09", t, W, list, n, point, vs, as, H, T, c, F, lpu, ierr);
}

void Load12(double t, double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr) {
  beam_wave_grid_point(true, "Load12", t, W, list, n, point, vs, as, H, T, c, F, lpu, ierr);
}

void Load11(double t, const double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr) {
  auto h = v1(H);
  for (int i = 0; i < 3; ++i) F[i] = 0.0;
  for (int i = 13; i <= 18; ++i) h(i) = 0.0;
  h(9) = 0.0;
  h(10) = -1e6;
  if (n < 1) return;
  const double* R = beam_wave_record(W, list, 0);
  h(12) = R[2];
  if (point[2] <= R[5] - R[6]) return;
  const double D = h(1), g = h(7);
  const double P[4] = {point[0], point[1], point[2], g};
  // Wet everywhere: no surface, full fraction, and a depth that keeps the
  // surface-proximity term out.
  const double frac = 1.0, s = 2.1 * D;
  double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
  if (!beam_wave_theory_overwrite(t, W, list, n, P, T, g, vel, acc, lpu))
    return beam_wave_fail("Load11", lpu, ierr);
  auto gw = v1(W);
  const int o = LOASPW(W);
  const double tg = t + gw(o + nint(gw(o + 2)));
  int inside = 0, st = 0;
  double trans[12], local[3];
  Load11b(tg, W, P, inside, trans, local, lpu, st);
  if (st != 0) return beam_wave_fail("Load11", lpu, ierr);
  if (inside == 1) {
    double fraction = 0.0, second = 0.0, gv[3] = {0, 0, 0}, ga[3] = {0, 0, 0};
    Load11_Kin(tg, local, &gw(o + 1), fraction, gv, ga, second, lpu, st);
    if (st != 0) return beam_wave_fail("Load11", lpu, ierr);
    if (fraction < 0.49) return;
    std::int32_t vst = 0;
    double work[3];
    VECTRA(trans, gv, work, 3, 3, 1, 2, lpu, vst);
    if (vst == 0) VECTRA(trans, ga, work, 3, 3, 1, 2, lpu, vst);
    if (vst == 0) VECTRA(T, gv, work, 3, 3, 1, 1, lpu, vst);
    if (vst == 0) VECTRA(T, ga, work, 3, 3, 1, 1, lpu, vst);
    if (vst != 0) return beam_wave_fail("Load11", lpu, ierr);
    for (int m = 0; m < 3; ++m) vel[m] = gv[m], acc[m] = ga[m];
  }
  double cl[3] = {c[0], c[1], c[2]}, work[3];
  std::int32_t vst = 0;
  VECTRA(T, cl, work, 3, 3, 1, 1, lpu, vst);
  if (vst != 0) return beam_wave_fail("Load11", lpu, ierr);
  const double kx = h(8);
  for (int m = 0; m < 3; ++m) h(13 + m) = kx * vel[m] + cl[m], h(16 + m) = kx * acc[m];
  double ug[3] = {h(13), h(14), h(15)};
  VECTRA(T, ug, work, 3, 3, 1, 2, lpu, vst);
  if (vst != 0) return beam_wave_fail("Load11", lpu, ierr);
  const BeamWaveTerms terms{true, false, false, true};
  if (!beam_wave_forces(terms, t, H, T, ug, vs, as, c, frac, s, F, lpu))
    beam_wave_fail("Load11", lpu, ierr);
}

void LOAD07(double t, const double* record, int iel, int ip, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, const std::int32_t* pointers, int lpu, int& ierr) {
  auto h = v1(H);
  const bool update = nint(h(10)) == 1;
  if (!beam_wave_start(H, record, point, F)) return;
  const double g = h(7);
  double s = 2.1 * h(1), frac = 1.0;
  if (update) {
    const double P[4] = {point[0] - c[3] * t, point[1] - c[4] * t, point[2] - c[5] * t, g};
    int st = 0;
    const double eta = SEALEV(t, record, P, lpu, st);
    if (st != 0) return beam_wave_fail("LOAD07", lpu, ierr);
    if (!beam_wave_submergence(H, record, point[2], eta, T, s, frac)) return;
  } else {
    h(10) = point[2] - record[5];
    h(11) = 0.0;
  }
  const std::int32_t first = pointers[iel - 1], next = pointers[iel];
  if (!(next > first)) return;
  const double* data = record + LOASPW(record);
  double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
  int st = 0;
  LOAD07A(reinterpret_cast<const std::int32_t*>(data), data, first + ip - 1, t, vel, acc, lpu, st);
  if (st != 0) return beam_wave_fail("LOAD07", lpu, ierr);
  double ug[3];
  for (int m = 0; m < 3; ++m) ug[m] = c[m] + vel[m], h(13 + m) = ug[m], h(16 + m) = acc[m];
  if (!beam_wave_to_element(T, H, lpu)) return beam_wave_fail("LOAD07", lpu, ierr);
  const BeamWaveTerms terms{false, false, false, false};
  if (!beam_wave_forces(terms, t, H, T, ug, vs, as, c, frac, s, F, lpu))
    beam_wave_fail("LOAD07", lpu, ierr);
}

void LOAD08(double t, const double* record, const double* point, const double* vs,
            const double* as, double* H, const double* T, const double* c, double* F, int lpu,
            int& ierr) {
  auto h = v1(H);
  if (!beam_wave_start(H, record, point, F)) return;
  auto r = v1(record);
  const double D = h(1), g = h(7), swl = r(6), depth = r(7);
  double P[4] = {point[0] - c[3] * t - h(37), point[1] - c[4] * t - h(38), point[2] - c[5] * t, g};
  const bool preset = nint(h(39)) >= 1 && nint(h(40)) >= 1;
  const bool second = nint(h(35)) == 1;
  int n = 0, mode = 0, pc = 0, pk = 0, pm = 0, pp = 0, pe = 0, st = 0;
  double eta = 0.0;
  if (preset) {
    eta = h(41);
  } else {
    Spect_Layout(record, n, mode, pc, pk, pm, pp, pe, lpu, st);
    if (st == 0 && second && !(pm < pp)) st = -1;
    if (st == 0) {
      eta = second ? Seal08_2nd(t, P, depth, n, mode, &r(pc), &r(pk), &r(pm), &r(pp), lpu, st)
                   : SeaL08(t, record, P, lpu, st);
    }
    if (st != 0) return beam_wave_fail("LOAD08", lpu, ierr);
  }
  double s = 0.0, frac = 1.0;
  if (!beam_wave_submergence(H, record, point[2], eta, T, s, frac)) return;
  P[2] -= beam_wave_lowering(H, frac);

  double u[3] = {0, 0, 0}, a[3] = {0, 0, 0};
  if (!preset) {
    double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
    const int mc = nint(h(31));
    if (mode < 2) {
      Loa08b_SumFq(t, P, D, n, &r(pc), mc, swl, depth, eta, vel, acc, lpu, st);
    } else if (second) {
      Loa08_2nd(t, P, D, depth, swl, eta, n, mode, &r(pc), &r(pk), &r(pm), &r(pp), vel, acc, lpu,
                st);
    } else {
      Loa08b_SumFq2(t, P, D, n, &r(pc), mc, swl, depth, eta, vel, acc, &r(pk), mode, nint(h(36)),
                    &h(1001), lpu, st);
    }
    if (st != 0) return beam_wave_fail("LOAD08", lpu, ierr);
    const double beta = r(4) * 0.01745329277777778;
    const double fac =
        WavAmp_Fac(t, r(3), P[0] * std::cos(beta) + P[1] * std::sin(beta), record + 7);
    double kf[3];
    beam_wave_factors(H, kf);
    for (int m = 0; m < 3; ++m) u[m] = kf[m] * fac * vel[m] + c[m], a[m] = kf[m] * fac * acc[m];
  }
  for (int m = 0; m < 3; ++m) h(13 + m) = u[m], h(16 + m) = a[m];
  if (!beam_wave_to_element(T, H, lpu)) return beam_wave_fail("LOAD08", lpu, ierr);
  const BeamWaveTerms terms{true, true, true, true};
  if (!beam_wave_forces(terms, t, H, T, u, vs, as, c, frac, s, F, lpu))
    beam_wave_fail("LOAD08", lpu, ierr);
}

void LOAD06(double t, double* W, double* rinc, double* rtot, int iel, const double* coords,
            const std::int32_t* MNPC, const std::int32_t* MPMNPC, const double* unused,
            double* mean, int lpu, int& ierr) {
  int st = 0;
  if (nint(W[0]) == 6) {
    const double* data = W + LOASPW(W);
    LOAD06A(reinterpret_cast<const std::int32_t*>(data), data, iel, coords, t, rinc, rtot, unused,
            mean, MNPC, MPMNPC, lpu, st);
  } else {
    st = -1;
  }
  if (st != 0) beam_wave_fail("LOAD06", lpu, ierr);
}

}  // namespace zanto
