#include "loads/hydro/morison_force.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "base/message_store.h"
#include "loads/hydro/section_submergence.h"
#include "loads/wind/coefficient_curves.h"
#include "loads/wind/wind_section_angle.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

constexpr double kMorisonQuarterPi = 0.785398175;
// The largest |sine| of a member's slope (about 17.5 degrees) for which it
// counts as lying along the surface: the surface-entry and the
// surface-proximity forces are those of such members.
constexpr double kNearHorizontal = 0.3;

// out := T v (code 1) or T-transposed v (code 2); false on failure.
bool morison_turn(const double* T, const double* v, double* out, int code, int lpu) {
  double w[3];
  for (int i = 0; i < 3; ++i) out[i] = v[i];
  std::int32_t st = 0;
  VECTRA(T, out, w, 3, 3, 1, code, lpu, st);
  return st == 0;
}

void morison_fail(const char* name, int lpu, int& ierr) {
  ierr = -1;
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + name + " ***", "Store");
}

// F += T-transposed local; false on failure.
bool morison_add_local(const double* T, const double* local, double* F, int lpu) {
  double g[3];
  if (!morison_turn(T, local, g, 2, lpu)) return false;
  for (int i = 0; i < 3; ++i) F[i] += g[i];
  return true;
}

}  // namespace

void LOA_1003(double, const double* W, const double* vs, const double* as, int option, double D,
              double Cd, double Cm, double rho, const double* T, double* F, int lpu, int& ierr) {
  double vl[3], al[3];
  if (!morison_turn(T, vs, vl, 1, lpu) || !morison_turn(T, as, al, 1, lpu))
    return morison_fail("LOA_1003", lpu, ierr);
  const double dvy = W[1] - vl[1], dvz = W[2] - vl[2];
  const double vn = std::sqrt(dvy * dvy + dvz * dvz);
  const double e = rho * 0.5 * D * Cd;
  double cw = (option >= 1 && option <= 4) ? Cm - 1.0 : Cm;
  double cs = Cm - 1.0;
  if (cw < 0.0) cw = 0.0;
  if (cs < 0.0) cs = 0.0;
  const double s = rho * kMorisonQuarterPi * D * D;
  const double local[3] = {0.0, e * vn * dvy + s * (cw * W[4] - cs * al[1]),
                           e * vn * dvz + s * (cw * W[5] - cs * al[2])};
  if (!morison_turn(T, local, F, 2, lpu)) return morison_fail("LOA_1003", lpu, ierr);
}

void LOA_1008(const double* ug, const double* vs, const double* T, const double* curves,
              double* Q, double* slopes, int lpu, int& ierr) {
  const double r[3] = {ug[0] - vs[0], ug[1] - vs[1], ug[2] - vs[2]};
  double local[3], alpha = 0.0;
  int st = 0;
  LOA_2011(r, T, local, alpha, lpu, st);
  if (st == 0) LOA_2013(alpha, curves, Q, slopes, lpu, st);
  if (st != 0) return morison_fail("LOA_1008", lpu, ierr);
  Q[4] = alpha;
}

void LOA_1021(double, const double* W, const double* vs, double alpha, double D, double CL,
              double rho, double s, const double* T, double* F, int lpu, int& ierr) {
  if (std::abs(CL) < 1e-10) return;
  double vl[3];
  if (!morison_turn(T, vs, vl, 1, lpu)) return morison_fail("LOA_1021", lpu, ierr);
  const double dvy = W[1] - vl[1], dvz = W[2] - vl[2];
  const double v2 = dvy * dvy + dvz * dvz;
  const double lift = rho * 0.5 * D * CL * v2 * WetPerim_Circ(s, D) / (3.1415927 * D);
  const double local[3] = {0.0, lift * std::sin(alpha / 57.296), lift * std::cos(alpha / 57.296)};
  if (!morison_add_local(T, local, F, lpu)) morison_fail("LOA_1021", lpu, ierr);
}

void LOA_1013(double, const double* W, const double* vs, double D, double Cf, double rho,
              double s, const double* T, double* F, int lpu, int& ierr) {
  if (Cf < 1e-10) return;
  double vl[3];
  if (!morison_turn(T, vs, vl, 1, lpu)) return morison_fail("LOA_1013", lpu, ierr);
  const double du = W[0] - vl[0];
  const double pd = 3.1415927 * D;
  const double local[3] = {WetPerim_Circ(s, D) / pd * std::abs(du) * (pd * rho * Cf * du), 0.0,
                           0.0};
  if (!morison_add_local(T, local, F, lpu)) morison_fail("LOA_1013", lpu, ierr);
}

void Slam_Force(double frac, const double* W, const double* vs, double D, double rho,
                const double* T, const double* Fi, double* F, int lpu, int& ierr) {
  if (!(std::abs(T[6]) < kNearHorizontal) || !(frac < 0.5)) return;
  static const double kEntry[10] = {0.0, 5.0, 0.1, 2.0, 0.25, 1.0, 0.5, 0.7, 10.0, 0.7};
  const double cs = XYINTP(frac, kEntry, 5);
  const double still[3] = {0.0, 0.0, 0.0};
  double fs[3] = {0.0, 0.0, 0.0};
  int st = 0;
  LOA_1003(0.0, W, vs, still, 0, D, cs, 0.0, rho, T, fs, lpu, st);
  if (st != 0) {
    ierr = st;
    return;
  }
  if (fs[2] > 0.0) F[2] = Fi[2] + fs[2];
}

void LOA_1004(double s, const double* c, const double* vs, double D, double rho, const double* T,
              double* F, double Cd, int lpu, int& ierr) {
  if (!(s < 2.0 * D)) return;
  // The force of a member lying along the surface: a steeper one (about
  // 17.5 degrees, as for the entry force) crosses the surface, and a
  // vertical one only passes through the band below it.
  if (!(std::abs(T[6]) < kNearHorizontal)) return;
  const double rg[3] = {c[0] - vs[0], c[1] - vs[1], c[2] - vs[2]};
  double rl[3], r[3];
  if (!morison_turn(T, rg, rl, 1, lpu)) return morison_fail("LOA_1004", lpu, ierr);
  rl[0] = 0.0;
  if (!morison_turn(T, rl, r, 2, lpu)) return morison_fail("LOA_1004", lpu, ierr);
  const double v2 = r[0] * r[0] + r[1] * r[1];
  const double fv = kMorisonQuarterPi * D * rho * v2 * Cd;
  double ramp = 1.0;
  if (s < D / 2.0) {
    ramp = s / (D / 2.0);
  } else if (s > D) {
    ramp = 1.0 - (s - D) / D;
  }
  F[2] -= fv * ramp;
}

}  // namespace zanto
