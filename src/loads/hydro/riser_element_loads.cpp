// Element loads of the riser load model (load type 5): the force per unit
// length at an integration point of a paired riser from the coefficients
// of its pair, or the underlying wave's load for a member without partner.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/hydro/beam_wave_loads.h"
#include "loads/hydro/morison_force.h"
#include "loads/hydro/riser_pair_loads.h"
#include "loads/hydro/vuxel_riser_coefficients.h"
#include "loads/waves/point_kinematics.h"
#include "loads/waves/sea_surface_motion.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The single-precision constants of the force formulas.
constexpr double kRiserTwoPi = sp(6.28319);
constexpr double kRiserSqrt2 = sp(1.41421);

// v_local = T v and v_global = T^T v for the 3 x 3 transformation T
// (column-major, global to local).
void riser_to_local(const double* T, const double* v, double* out) {
  for (int i = 0; i < 3; ++i) out[i] = T[i] * v[0] + T[i + 3] * v[1] + T[i + 6] * v[2];
}
void riser_to_global(const double* T, const double* v, double* out) {
  for (int i = 0; i < 3; ++i) out[i] = T[3 * i] * v[0] + T[3 * i + 1] * v[1] + T[3 * i + 2] * v[2];
}

void riser_load_fail(const char* name, int lpu, int& ierr) {
  write_error_in(lpu, name);
  ierr -= 1;
}

// The state slot of point ip of element iel (item 1 = word s + 1).
double* riser_state(double* blocks, int iel, int ip) {
  return blocks + static_cast<std::ptrdiff_t>(kRiserBlockWords) * (iel - 1) + 10 * ip;
}

}  // namespace

void Load05_Filt(int iel, int ip, double* blocks, double rate, double dt, int /*unused*/,
                 double* c, double* vs) {
  double* s = riser_state(blocks, iel, ip);
  for (int k = 0; k < 2; ++k) {
    Load05_Blend(vs[k], s[k], s[k], rate, dt);
    c[k] -= s[k];
    vs[k] -= s[k];
  }
}

void Lad05L(double t, const double* rec, int type, int mode, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, double* kin, int lpu, int& ierr) {
  const std::int32_t one[1] = {1};
  int st = 0;
  if (mode == 2) {
    std::fill_n(F, 3, 0.0);
    switch (type) {
      case 1: LOAD01(t, rec, one, 1, point, vs, as, H, T, c, F, lpu, st); break;
      case 2: LOAD02(t, rec, one, 1, point, vs, as, H, T, c, F, lpu, st); break;
      case 4: LOAD04(t, rec, one, 1, point, vs, as, H, T, c, F, lpu, st); break;
      case 8: LOAD08(t, rec, point, vs, as, H, T, c, F, lpu, st); break;
      default: break;
    }
  } else {
    std::fill_n(kin, 6, 0.0);
    if (type != 7) WaveKin00(type, t, rec, one, 1, point, kin, H, c, 0, 0, nullptr, lpu, st);
  }
  if (st != 0) riser_load_fail("Lad05L", lpu, ierr);
}

void Load05a(int iel, int na, int nb, int ncyl, double D, double U, double rho, const double* tab1,
             double* blocks, double /*t*/, double& F1, double& F2, int mode, double across,
             double ain, double vc, double va, double response, int ne, const double* tab3,
             const double* tab4, int ip, double dt, int lpu, int& ierr) {
  F1 = F2 = 0.0;
  double factor = 1.0;
  double* b = blocks + static_cast<std::ptrdiff_t>(kRiserBlockWords) * (iel - 1);
  int role = nint(b[0]);
  const double dx = b[1], dy = b[2], Dp = b[4];
  int k = nint(b[6]);
  if (k <= 0) {
    k = Load05_Pick(tab3, ne, D, Dp, 0);
    b[6] = k;
  }
  // Outside the wake boundary the pair does not count.
  const int m = tab4 != nullptr ? nint(tab4[0]) : 0;
  if (role != 0 && m >= 2 && std::fabs(dy / D) > XYINTP(std::fabs(dx / D), tab4 + 1, m))
    role = 0;
  // The coefficient vector: at least the eight items the forces read.
  std::vector<double> coef(static_cast<std::size_t>(std::max(nb, 8)), 0.0);
  const auto t1 = m1(tab1, na);
  const std::ptrdiff_t block = static_cast<std::ptrdiff_t>(na) * nb;
  // A coefficient file short of the line or block asked for has no
  // coefficients for the riser: refused rather than read past the table.
  auto beyond = [&](std::string_view what, int at, int room) {
    riser_load_fail("Load05a", lpu, ierr);
    unit_write_line(lpu, Edit(what).i(at, 6).str());
    unit_write_line(lpu, Edit("   Available in the coefficient table  : ").i(room, 6).str());
  };
  if (role == 0) {
    const int c = nint(tab3[10 * (k - 1) + 2]);
    if (c < 1 || c > na) return beyond("   Isolated-riser line of the table    : ", c, na);
    for (int i = 1; i <= nb; ++i) coef[i - 1] = t1(c, i);
  } else {
    double x = dx / D;
    const double y = std::fabs(dy / D);
    if (tab3[10 * (k - 1)] > 1.1) {
      // The roles follow the diameters: the larger riser counts as the
      // downstream one, seen from the other side.
      if (Dp <= D && role == 2) role = 1, x = -x;
      else if (Dp > D && role == 1) role = 2, x = -x;
    }
    const int j = role + 2 * k - 2;
    if (j > ncyl) return beyond("   Coefficient block of the pair       : ", j, ncyl);
    int st = 0;
    Load05_Near4(x, y, coef.data(), tab1 + block * (j - 1), na, nb, lpu, st);
    if (st != 0) return riser_load_fail("Load05a", lpu, ierr);
  }
  auto C = v1(coef.data());
  double cd = C(3);
  const double cl = dy < 0.0 ? -C(6) : C(6);
  double* s = riser_state(blocks, iel, ip);
  const double fcross = C(7) * U / D;
  if (response > sp(0.001)) {
    Load05_CdAmp(cd, fcross, response, D, vc, s[4], dt);
    Load05_Sign(nullptr, s, nullptr, vc, factor);
  }
  const double w = kRiserTwoPi * U * dt / D;
  s[2] += w * C(4);
  s[3] += w * C(7);
  const double half_rho = 0.5 * rho;
  const double q = half_rho * D * U * U;
  F1 = q * (cd + kRiserSqrt2 * C(5) * std::sin(s[2]));
  F2 = q * (factor * kRiserSqrt2 * C(8) * std::sin(s[3]) + cl);
  if (mode == 2) {
    // Damping of the oscillating parts; a zero frequency or amplitude gives
    // none.
    const double din = kRiserTwoPi * C(4) * (U / D) * ain;
    const double dc = kRiserTwoPi * C(7) * (U / D) * across;
    if (din != 0.0) F1 -= kRiserSqrt2 * C(5) * half_rho * U * U * va / din;
    if (dc != 0.0) F2 -= kRiserSqrt2 * C(8) * half_rho * U * U * vc / dc;
  }
}

void LOAD05(double t, double* W, const std::int32_t* list, int n, const double* point, double* vs,
            const double* as, double* H, const double* T, const double* c, double* F, int iel,
            int ip, int lpu, int& ierr) {
  auto h = v1(H);
  std::fill_n(F, 3, 0.0);
  h(9) = 0.0;
  h(10) = -1000000.0;
  // The riser record of the list.
  double* rec = nullptr;
  for (int i = 0; i < n && rec == nullptr; ++i) {
    double* r = W + (list[i] - 1);
    if (nint(r[0]) == 5) rec = r;
  }
  if (rec == nullptr) {
    riser_load_fail("LOAD05", lpu, ierr);
    unit_write_line(lpu, "   No record of load type 5 in the load case");
    return;
  }
  // The state slots hold two integration points.
  if (iel > 0 && (ip < 1 || ip > 2)) {
    riser_load_fail("LOAD05", lpu, ierr);
    unit_write_line(lpu, Edit("   Riser elements take 1 or 2 integration points, not: ").i(ip, 6).str());
    return;
  }
  auto r = v1(rec);
  h(12) = r(3);
  const double swl = r(6), depth = r(7);
  if (point[2] <= swl - depth) return;
  double cur[6];
  std::copy_n(c, 6, cur);
  const int o = LOASPW(rec);
  const int a = nint(r(o + 1));
  const double* tab1 = &r(o + nint(r(o + 2)) - 1);
  double* blocks = &r(o + nint(r(o + 3)) - 1);
  const double* tab3 = &r(o + nint(r(o + 6)) - 1);
  const double* tab4 = &r(o + nint(r(o + 7)) - 1);
  const int na = nint(r(o + a + 3)), nb = nint(r(o + a + 4)), ne = nint(r(o + a + 7));
  const int ncyl = nint(r(o + a + 5));
  const double cdamp = r(o + a + 6);
  if (iel == 0 && n == 2) return;
  const double D = h(1), Cm = h(3), rho = h(6);
  double inertia[3] = {0.0, 0.0, 0.0};
  int mode = 2;
  for (int i = 0; i < n; ++i) {
    const double* w = W + (list[i] - 1);
    const int type = nint(w[0]);
    if (type == 5 || type >= 1001) continue;
    const double* own = blocks + static_cast<std::ptrdiff_t>(kRiserBlockWords) * (iel - 1);
    mode = (iel == 0 || nint(own[0]) >= 1) ? 1 : 2;
    double kin[6] = {0, 0, 0, 0, 0, 0};
    int st = 0;
    Lad05L(t, w, type, mode, point, vs, as, H, T, cur, F, kin, lpu, st);
    if (st != 0) return riser_load_fail("LOAD05", lpu, ierr);
    if (mode == 2) return;
    for (int k = 0; k < 6; ++k) h(13 + k) = kin[k];
    if (iel > 0) {
      std::copy_n(kin, 3, cur);
      const double still[6] = {0, 0, 0, 0, 0, 0};
      LOA_1003(t, still, vs, as, 0, D, 0.0, Cm, rho, T, inertia, lpu, st);
      if (st != 0) return riser_load_fail("LOAD05", lpu, ierr);
    }
  }
  if (iel == 0) return;
  // 5. The velocity filter.
  if (h(19) > sp(0.001)) Load05_Filt(iel, ip, blocks, h(19), h(23), 0, cur, vs);
  // 6, 7. The elevation at the point carried back by the current.
  const double P[4] = {point[0] - cur[0] * t, point[1] - cur[1] * t, point[2] - cur[2] * t, h(7)};
  double eta = 0.0;
  for (int i = 0; i < n; ++i) {
    const double* w = W + (list[i] - 1);
    if (nint(w[0]) >= 1001) continue;
    int st = 0;
    eta += SEALEV(t, w, P, lpu, st);
    if (st != 0) return riser_load_fail("LOAD05", lpu, ierr);
  }
  h(10) = point[2] - (swl + eta);
  h(11) = eta;
  if (point[2] >= swl + eta) {
    h(9) = 1.0;
    return;
  }
  // 8. The current normal to the element and the structure velocity in
  // current-aligned axes.
  double cl[3], vl[3];
  riser_to_local(T, cur, cl);
  riser_to_local(T, vs, vl);
  const double U = std::sqrt(cl[1] * cl[1] + cl[2] * cl[2]);
  if (U < sp(1e-9)) return;
  const double theta = std::atan2(cl[2], cl[1]);
  const double ct = std::cos(theta), st = std::sin(theta);
  const double va = ct * vl[1] + st * vl[2];
  const double vc = ct * vl[2] - st * vl[1];
  double F1 = 0.0, F2 = 0.0;
  const int fmode = nint(h(20));
  int err = 0;
  Load05a(iel, na, nb, ncyl, D, U, rho, tab1, blocks, t, F1, F2, fmode, h(21), h(22), vc, va, h(24), ne,
          tab3, tab4, ip, h(23), lpu, err);
  if (err != 0) return riser_load_fail("LOAD05", lpu, ierr);
  if (fmode <= 1) {
    F1 -= cdamp * rho * D * U * va;
    F2 -= cdamp * rho * D * U * vc;
  }
  const double fl[3] = {0.0, ct * F1 - st * F2, st * F1 + ct * F2};
  riser_to_global(T, fl, F);
  if (mode == 1)
    for (int k = 0; k < 3; ++k) F[k] += inertia[k];
}

}  // namespace zanto
