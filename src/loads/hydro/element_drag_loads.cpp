// Element drag loads of a steady flow (see element_drag_loads.h).
#include "loads/hydro/element_drag_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "loads/hydro/field_face_loads.h"
#include "model/element_areas.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "model/member_axes.h"
#include "model/section_measures.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"
#include "numerics/time_history_functions.h"
#include "platform/units.h"

namespace zanto {

namespace {

void drag_store_fail(int lpu, const char* line, int& ierr) {
  MSGSTB(lpu, -1, line, "Store");
  ierr = -1;
}

// The limitation factor at x: the table interpolated, 1 without a table and
// the one factor of a table of one pair.
double drag_limit(const double* table, int npairs, double x) {
  if (npairs < 1) return 1.0;
  if (npairs == 1) return table[1];
  return XYINTP(x, table, npairs);
}

}  // namespace

void MSC_0099(int /*iel*/, const double* xe, double* t, int lpu, int& ierr) {
  // The drag of a member does not depend on the turn of its axes about the
  // member, so the default reference vector serves.
  const std::int32_t none[1] = {0};
  double t12[12];
  int st = 0;
  BTRAN1(1, none, nullptr, xe, t12, lpu, st);
  if (st != 0) return drag_store_fail(lpu, "*** ERROR IN MSC_0099         ***", ierr);
  std::copy_n(t12, 9, t);
}

void LOA_1254(double D, double Cd, double Ca, const double* V, const double* T, double* F, int lpu,
              int& ierr) {
  double v[3] = {V[0], V[1], V[2]}, work[3];
  std::int32_t st = 0;
  VECTRA(T, v, work, 3, 3, 1, 1, lpu, st);
  F[0] = Ca * D * v[0], F[1] = Cd * D * v[1], F[2] = Cd * D * v[2];
  if (st == 0) VECTRA(T, F, work, 3, 3, 1, 2, lpu, st);
  if (st != 0) drag_store_fail(lpu, "*** ERROR IN LOA_1254 ***", ierr);
}

void LOA_0141(int iel, const double* f, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, double* nload, int lpu, int& ierr) {
  const int first = mpmnpc[iel - 1], n = mpmnpc[iel] - first;
  if (n != 3 && n != 4) return drag_store_fail(lpu, "*** ERROR IN LOA_0141 ***", ierr);
  if (std::abs(f[0]) + std::abs(f[1]) + std::abs(f[2]) < 1e-9) return;
  const auto X = [&](int k) { return tcoord + 3 * std::ptrdiff_t{mnpc[first - 1 + k] - 1}; };
  const double area = n == 4 ? QUADAR(X(0), X(1), X(2), X(3)) : TRIAAR(X(0), X(1), X(2));
  for (int k = 0; k < n; ++k) {
    double* load = nload + 6 * std::ptrdiff_t{mnpc[first - 1 + k] - 1};
    for (int c = 0; c < 3; ++c) load[c] += area * f[c] / n;
  }
}

void LOA_1255(int iel, const double* table, int npairs, double cdpipe, double cdbox, double ct,
              const double* dir, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, const std::int32_t* melecc, const double* ecc,
              const std::int32_t* melgeo, const std::int32_t* mgetyp, const double* tcrgeo,
              int mxgepr, double* eload, double* nload, int lpu, int& ierr) {
  const int n = mpmnpc[iel] - mpmnpc[iel - 1];
  int st = 0;
  if (n == 2) {
    double xe[6], T[9], F[3];
    COOELM(iel, xe, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
    if (st == 0) MSC_0099(iel, xe, T, lpu, st);
    const int g = melgeo[iel - 1];
    const double* section = tcrgeo + std::ptrdiff_t{g - 1} * mxgepr;
    const double D = g >= 1 ? GEODIA(section, mgetyp[g - 1]) : 0.0;
    const double cd = g >= 1 && mgetyp[g - 1] == 1 ? cdpipe : cdbox;
    if (st == 0) LOA_1254(D, cd, ct, dir, T, F, lpu, st);
    if (st == 0) {
      const double f = drag_limit(table, npairs, D);
      double* e = eload + 6 * std::ptrdiff_t{iel - 1};
      for (int c = 0; c < 3; ++c) {
        e[c] += f * F[c];
        e[3 + c] += f * F[c];
      }
    }
  } else if (n == 3 || n == 4) {
    double normal[3];
    MSC_0069(normal, iel, mnpc, mpmnpc, tcoord, lpu, st);
    if (st == 0) {
      const double o[3] = {0, 0, 0}, back[3] = {-dir[0], -dir[1], -dir[2]};
      int nerr = 0;
      double c = std::cos(LINANG(o, normal, o, back, nerr));
      if (c < 0.0) c = 0.0;
      const double f = drag_limit(table, npairs, 1.0);
      const double p[3] = {f * c * dir[0], f * c * dir[1], f * c * dir[2]};
      if (nerr == 0) LOA_0141(iel, p, mnpc, mpmnpc, tcoord, nload, lpu, st);
      if (nerr != 0) st = -1;
    }
  } else {
    st = -1;
  }
  if (st != 0) drag_store_fail(lpu, "*** ERROR IN LOA_1255         ***", ierr);
}

void Drag_SegVal(int iel, const double* dragvec, double* out, double t, const double* origin,
                 double speed, int axis, int mode, int mxthst, const double* timhst, int hist,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                 int lpu, int& ierr) {
  std::fill_n(out, 6, 0.0);
  const int a = std::abs(axis);
  // Axis 0 names no direction either.
  if (a < 1 || a > 3) {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN Load_Drag***");
    ierr = -1;
    return;
  }
  const int p = mpmnpc[iel - 1];
  const double x1 = tcoord[3 * std::ptrdiff_t{mnpc[p - 1] - 1} + a - 1];
  const double x2 = tcoord[3 * std::ptrdiff_t{mnpc[p] - 1} + a - 1];
  double g = 0.5 * (x1 + x2) - origin[a - 1];
  if (mode == 1) {
    g = std::abs(g);
  } else if (mode == 0) {
    if (axis > 0 && g < 0.0) return;
    if (axis < 0) {
      if (g > 0.0) return;
      g = std::abs(g);
    }
  }
  double d = speed < 1e-9 ? 0.0 : g / speed;
  if (d < 0.0) d = 0.0;
  if (t - d < 0.0) return;
  int st = 0;
  const double h = TIMFUN(t - d, timhst + std::ptrdiff_t{hist - 1} * mxthst, st);
  if (st != 0) {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN Load_Drag***");
    ierr = -1;
    return;
  }
  for (int k = 0; k < 6; ++k) out[k] = h * dragvec[6 * std::ptrdiff_t{iel - 1} + k];
}

void Drag_SegInc(const double* dragvec, double* eload, int nel, double tnew, double tprev,
                 int mxthst, const double* timhst, const double* R, const std::int32_t* mnpc,
                 const std::int32_t* mpmnpc, const double* tcoord, int lpu, int& ierr) {
  const int hist = nint(R[0]), axis = nint(R[5]), mode = nint(R[6]);
  for (int e = 1; e <= nel; ++e) {
    double now[6], before[6];
    int st = 0;
    Drag_SegVal(e, dragvec, now, tnew, R + 1, R[4], axis, mode, mxthst, timhst, hist, mnpc, mpmnpc,
                tcoord, lpu, st);
    if (st == 0) {
      Drag_SegVal(e, dragvec, before, tprev, R + 1, R[4], axis, mode, mxthst, timhst, hist, mnpc,
                  mpmnpc, tcoord, lpu, st);
    }
    if (st != 0) {
      ierr = -1;
      return;
    }
    double* out = eload + 6 * std::ptrdiff_t{e - 1};
    for (int c = 0; c < 3; ++c) {
      out[c] += now[c] - before[c];
      out[3 + c] += now[c] - before[c];
    }
  }
}

void Loa_1259(double T, double I, double a, double t0, int& npts, double* hist, int lpu,
              int& ierr) {
  if (a < 0.0 || a > 1.0 || T <= 0.0) {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN Loa_1259***");
    ierr = -1;
    return;
  }
  const double g = 4.0 * I / (T * (2.0 * a + 1.0)), h = a * g;
  double pts[14];
  if (t0 <= 1e-9) {
    const double p[12] = {0, 0, T / 4, h, T / 2, g, 3 * T / 4, h, T, 0, T + 1, 0};
    npts = 6;
    std::copy_n(p, 12, pts);
  } else {
    const double p[14] = {0, 0, t0, 0, t0 + T / 4, h, t0 + T / 2, g, t0 + 3 * T / 4, h,
                          t0 + T, 0, t0 + T + 1, 0};
    npts = 7;
    std::copy_n(p, 14, pts);
  }
  hist[0] = 1.0;
  hist[1] = npts;
  std::copy_n(pts, 2 * npts, hist + 2);
}

void LOA_1260(int nel, const double* dragvec, double* eload, int mode, double tnew, double tprev,
              const double* P, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, int lpu, int& ierr) {
  const auto fail = [&] {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN LOA_1260 ***");
    ierr = -1;
  };
  double hist[16] = {};
  int npts = 0, st = 0;
  Loa_1259(P[3], P[1], P[4], P[2], npts, hist, lpu, st);
  if (st != 0) return fail();
  if (mode == 12) {
    const double dh = TimHst_Tab(tnew, hist, st) - TimHst_Tab(tprev, hist, st);
    if (st != 0) return fail();
    for (std::ptrdiff_t k = 0; k < 6 * std::ptrdiff_t{nel}; ++k) eload[k] += dh * dragvec[k];
  } else if (mode == 13) {
    Drag_SegInc(dragvec, eload, nel, tnew, tprev, 16, hist, P + 5, mnpc, mpmnpc, tcoord, lpu, st);
    if (st != 0) return fail();
  } else {
    return fail();
  }
}

}  // namespace zanto
