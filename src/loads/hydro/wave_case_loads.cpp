// Record roles, point forces, beam intensities and base-shear sums of a
// wave and current load case.
#include "loads/hydro/wave_case_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/error_reporter.h"
#include "loads/hydro/beam_wave_loads.h"
#include "loads/hydro/element_load_steps.h"
#include "loads/hydro/integration_points.h"
#include "loads/hydro/riser_pair_loads.h"
#include "loads/hydro/wave_pressure.h"
#include "loads/waves/current_velocity.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kWaveCaseCurrentFirst = 1001;
constexpr int kWaveCaseCurrentLast = 1999;
constexpr int kWaveCaseReference = 2001;
// The load type whose driver gives a current alone its calm sea (Airy).
constexpr int kCalmSeaType = 1;
// Integration points of one element at most.
constexpr int kWaveCaseMaxPoints = 99;
// Degrees per radian as the direction of the base shear takes it (a
// single-precision constant).
constexpr float kWaveCaseDegrees = 57.296F;

void wave_case_fail_line(int lpu) { unit_write_line(lpu, "*** ERROR IN NewLoad00 ***"); }

// Adds the shear F = (fx, fy) acting at height z to S and M.
void wave_case_add_shear(double fx, double fy, double z, double zref, double* S, double* M) {
  S[0] += fx;
  S[1] += fy;
  M[0] -= fy * (z - zref);
  M[1] += fx * (z - zref);
}

}  // namespace

WaveCaseRecords wave_case_records(const double* walopr, const std::int32_t* list, int n) {
  WaveCaseRecords r;
  int last_other = 0;
  for (int i = 0; i < n; ++i) {
    const int pos = list[i];
    const int kind = static_cast<int>(std::lround(walopr[pos - 1]));
    if (kind >= kWaveCaseCurrentFirst && kind <= kWaveCaseCurrentLast) {
      r.current = pos;
      continue;
    }
    if (kind == kWaveCaseReference) {
      r.reference = pos;
      continue;
    }
    last_other = kind;
    if (kind == 5) r.riser = pos;
    if (kind == 9) r.grid_text = pos;
    if (kind == 10) r.coupling = pos;
    if (kind == 12) r.grid_binary = pos;
  }
  // A current without a wave loads the members by its drag in a calm sea:
  // the Airy path with no wave record takes the current's still-water
  // level and depth (they stand in the current's record where a wave
  // keeps them) and adds nothing to the current's velocity.
  if (last_other == 0 && r.current > 0) last_other = kCalmSeaType;
  r.governing = r.grid_text > 0     ? 9
                : r.grid_binary > 0 ? 12
                : r.riser > 0       ? 5
                                    : last_other;
  return r;
}

void wave_case_point_force(int type, double t, double* walopr, const std::int32_t* list, int n,
                           int iel, int ip, const double* point, const double* vs,
                           const double* as, double* H, const double* T, const double* c,
                           const std::int32_t* mpirrw, double* F, int lpu, int& ierr) {
  std::fill_n(F, 3, 0.0);
  int st = 0;
  // Types 7 and 8 take the first record of the list alone.
  const auto first = [&]() -> const double* { return walopr + (list[0] - 1); };
  switch (type) {
    case 1: LOAD01(t, walopr, list, n, point, vs, as, H, T, c, F, lpu, st); break;
    case 2: LOAD02(t, walopr, list, n, point, vs, as, H, T, c, F, lpu, st); break;
    case 4: LOAD04(t, walopr, list, n, point, vs, as, H, T, c, F, lpu, st); break;
    case 9: LOAD09(t, walopr, list, n, point, vs, as, H, T, c, F, lpu, st); break;
    case 11: Load11(t, walopr, list, n, point, vs, as, H, T, c, F, lpu, st); break;
    case 12: Load12(t, walopr, list, n, point, vs, as, H, T, c, F, lpu, st); break;
    case 7: LOAD07(t, first(), iel, ip, point, vs, as, H, T, c, F, mpirrw, lpu, st); break;
    case 8: LOAD08(t, first(), point, vs, as, H, T, c, F, lpu, st); break;
    case 10: return;
    case 5: {
      // The riser model takes its filtered velocity out of the structure
      // velocity it is given; the caller's stays as it is.
      double v[3];
      std::copy_n(vs, 3, v);
      LOAD05(t, walopr, list, n, point, v, as, H, T, c, F, iel, ip, lpu, st);
      break;
    }
    default:
      wave_case_fail_line(lpu);
      unit_write_line(lpu, "Illegal Load Type      : " + edit_i(type, 5));
      ierr -= 1;
      return;
  }
  if (st != 0) {
    wave_case_fail_line(lpu);
    ierr -= 1;
  }
}

void wave_case_beam_intensities(int type, double t, double* walopr, const std::int32_t* list,
                                int n, int current, double cfac, [[maybe_unused]] int sacc, int iel,
                                int nip, const double* P, const double* V,
                                [[maybe_unused]] const double* A, double* H,
                                const double* T, const double* c, double z_botm,
                                const std::int32_t* mpirrw, int sealupd, const double* reference,
                                const double* net, double* Fp, double* block10, double* Q,
                                int lpu, int& ierr) {
  if (nip < 1 || nip > kWaveCaseMaxPoints) {
    wave_case_fail_line(lpu);
    unit_write_line(lpu, "Too many Integration Points for Element : " + edit_i(iel, 8));
    unit_write_line(lpu, "Specified Number                        : " + edit_i(nip, 8));
    unit_write_line(lpu, "Maximum   Number                        : " + edit_i(kWaveCaseMaxPoints, 8));
    ierr -= 1;
    return;
  }
  std::fill_n(Fp, 3 * nip, 0.0);
  std::fill_n(block10, nip, 0.0);
  std::fill_n(Q, 6, 0.0);
  const double still[3] = {0.0, 0.0, 0.0};
  for (int p = 0; p < nip; ++p) {
    const double* point = P + 3 * p;
    if (point[2] < z_botm) continue;
    double cp[6] = {0.0, 0.0, 0.0, c[3], c[4], c[5]};
    if (current > 0) {
      int st = 0;
      CURR01(walopr + (current - 1), point, t, cp, lpu, st);
      if (st != 0) {
        wave_case_fail_line(lpu);
        ierr -= 1;
        return;
      }
      for (int i = 0; i < 3; ++i) cp[i] *= cfac;
    }
    // The added mass (Cm - 1) rho pi/4 D^2 of a wet member is in the mass
    // matrix, where the time integration moves it with the structure's
    // acceleration of the same step; the Morison force therefore takes the
    // water's acceleration alone. Subtracting (Cm - 1) rho pi/4 D^2 times
    // the structure's acceleration here as well would count the added mass
    // twice (a lagged second copy of it that lengthens every period), so
    // the structural-acceleration switch hands no acceleration on.
    const double* as = still;
    int st = 0;
    if (reference != nullptr && H[38] > 1e-9) {
      int index = 0;
      double head = 0.0;
      LOA_1304(point, reference, index, head, lpu, st);
      if (st != 0) {
        wave_case_fail_line(lpu);
        ierr -= 1;
        return;
      }
      H[39] = index >= 1 ? index : 0.0;
      H[40] = index >= 1 ? head : 0.0;
    }
    if (type == 7) H[9] = sealupd;
    wave_case_point_force(type, t, walopr, list, n, iel, p + 1, point, V + 6 * p, as, H, T, cp,
                          mpirrw, Fp + 3 * p, lpu, st);
    if (st != 0) {
      ierr -= 1;
      return;
    }
    if (net != nullptr) {
      Net_Drag(point, V + 6 * p, net, T, cp, Fp + 3 * p, lpu, st);
      if (st != 0) {
        wave_case_fail_line(lpu);
        ierr -= 1;
        return;
      }
    }
    block10[p] = H[9];
  }
  double F[3 * kWaveCaseMaxPoints];
  std::copy_n(Fp, 3 * nip, F);
  int st = 0;
  Int2EndVal(P, nip, F, lpu, st);
  if (st != 0) {
    wave_case_fail_line(lpu);
    ierr -= 1;
    return;
  }
  std::copy_n(F, 6, Q);
}

void BSh_EndLoad(const double* Q, const double* P, double zref, double* S, double* M, int N) {
  const double* a = P;
  const double* b = P + 3 * static_cast<std::ptrdiff_t>(N - 1);
  const double L = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                             (b[2] - a[2]) * (b[2] - a[2]));
  wave_case_add_shear(L * (Q[0] + Q[3]) / 2.0, L * (Q[1] + Q[4]) / 2.0, (a[2] + b[2]) / 2.0, zref,
                      S, M);
}

void BSh_NodLoad(const double* F, const double* P, double zref, double* S, double* M, int N) {
  for (int i = 0; i < N; ++i) wave_case_add_shear(F[6 * i], F[6 * i + 1], P[3 * i + 2], zref, S, M);
}

void BSh_LoadVec(int nnp, const double* tcoord, const double* R, double zref, double* S,
                 double* M) {
  BSh_NodLoad(R, tcoord, zref, S, M, nnp);
}

int wave_case_shear_direction(double fx, double fy) {
  int dir = static_cast<int>(
      std::lround(static_cast<double>(kWaveCaseDegrees) * std::atan2(fy, fx)));
  if (dir < 0) dir += 360;
  if (dir >= 360) dir -= 360;
  return dir;
}

}  // namespace zanto
