// KC-dependent drag and inertia coefficients (see the header).
#include "loads/hydro/kc_coefficients.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "loads/waves/airy_kinematics.h"
#include "loads/waves/sea_surface_motion.h"
#include "loads/wind/wind_section_angle.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"

namespace zanto {

namespace {

constexpr double kKcDegree = 0.017453277777777776;
constexpr double kKcIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

void kc_fail(int lpu, const char* line, int& ierr) {
  MSGSTO(lpu, -1, line, "Store");
  ierr = -1;
}

// The interval of v on the ascending axis a(1..n): lower and upper index
// (1-based) and the fraction; beyond an end both indices are that end and
// the fraction is 0.5.
void kc_interval(double v, const double* a, int n, int& lo, int& hi, double& f) {
  if (n < 1 || v < a[0]) {
    lo = hi = 1;
    f = 0.5;
    return;
  }
  if (v >= a[n - 1]) {
    lo = hi = n;
    f = 0.5;
    return;
  }
  int i = 1;
  while (i < n - 1 && v >= a[i]) ++i;
  lo = i;
  hi = i + 1;
  const double span = a[hi - 1] - a[lo - 1];
  f = span != 0.0 ? (v - a[lo - 1]) / span : 0.5;
}

}  // namespace

void KCTab_Split3(int nrows, const double* rows, double* t1, double* t2, int, int&) {
  for (int i = 0; i < nrows; ++i) {
    t1[2 * i] = t2[2 * i] = rows[3 * i];
    t1[2 * i + 1] = rows[3 * i + 1];
    t2[2 * i + 1] = rows[3 * i + 2];
  }
}

void KCTab_SplitGrid(int nB, int nA, const double* pairs, double* g1, double* g2, int, int&) {
  for (int j = 0; j < nA * nB; ++j) {
    g1[j] = pairs[2 * j];
    g2[j] = pairs[2 * j + 1];
  }
}

double LOA_1009(double z, double H, double T, double D, double d, int lpu, int& ierr) {
  if (z < -d || z > H + D / 2.0) return 0.0;
  // Without a wave (no period) or a diameter there is no KC number.
  if (!(T > 0.0) || !(D > 0.0)) return 0.0;
  double wave[10] = {1.0, H / 2.0, T, 0.0, -1.57079635, 0.0, d, 0.0, 0.0, 0.0};
  const double g = 9.81;
  const double point[4] = {0.0, 0.0, z, g};
  int st = 0;
  const double eta = SEALEV(0.0, wave, point, lpu, st);
  if (st != 0) {
    kc_fail(lpu, "*** ERROR IN LOA_1009 ***", ierr);
    return 0.0;
  }
  if (z >= H / 2.0) wave[5] = H / 2.0 + D / 2.0;
  double vel[3] = {0, 0, 0}, acc[3] = {0, 0, 0};
  LOA01A(0.0, wave, point, kKcIdentity, vel, acc, eta, g, lpu, st);
  if (st != 0) {
    kc_fail(lpu, "*** ERROR IN LOA_1009 ***", ierr);
    return 0.0;
  }
  return std::max(vel[0] * T / D, 0.0);
}

void MSC_0097(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              const std::int32_t* melloc, const double* zloc, const std::int32_t* melecc,
              const double* ecc, double* T, int lpu, int& ierr) {
  const char* line = "*** ERROR IN MSC_0097         ***";
  if (iel < 1 || mpmnpc[iel] - mpmnpc[iel - 1] != 2) return kc_fail(lpu, line, ierr);
  double x[27];
  int st = 0;
  COOELM(iel, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 9, lpu, st);
  if (st != 0) return kc_fail(lpu, line, ierr);
  // Without local-axis entries the member takes the default reference.
  const std::int32_t none[1] = {0};
  double t12[12];
  if (melloc == nullptr || zloc == nullptr) {
    BTRAN1(1, none, nullptr, x, t12, lpu, st);
  } else {
    BTRAN1(iel, melloc, zloc, x, t12, lpu, st);
  }
  if (st != 0) return kc_fail(lpu, line, ierr);
  std::copy(t12, t12 + 9, T);
}

void LOA_1095(int iel, int nB, int nA, const double* grid, const double* kcaxis,
              const double* diraxis, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, const std::int32_t* melloc, const double* zloc,
              const std::int32_t* melecc, const double* ecc, double kc, double wavedir,
              double& result, int lpu, int& ierr) {
  double T[9];
  int st = 0;
  MSC_0097(iel, mnpc, mpmnpc, tcoord, melloc, zloc, melecc, ecc, T, lpu, st);
  if (st != 0) return kc_fail(lpu, "*** ERROR IN LOA_1095 ***", ierr);
  const double beta = wavedir * kKcDegree;
  double v[3] = {std::cos(beta), std::sin(beta), 0.0};
  if (!std::isfinite(v[0]) || !std::isfinite(v[1])) v[0] = 1.0, v[1] = 0.0;
  double local[3], angle = 0.0;
  LOA_2011(v, T, local, angle, lpu, st);
  if (st != 0) return kc_fail(lpu, "*** ERROR IN LOA_1095 ***", ierr);
  if (angle < 0.0) angle += 360.0;
  result = Tab2D_Interp(kc, angle, nB, nA, kcaxis, diraxis, grid);
}

double Tab2D_Interp(double x, double y, int p, int q, const double* ax1, const double* ax2,
                    const double* table) {
  int i1 = 1, j1 = 1, i2 = 1, j2 = 1;
  double f1 = 0.5, f2 = 0.5;
  kc_interval(x, ax1, p, i1, j1, f1);
  kc_interval(y, ax2, q, i2, j2, f2);
  f1 = std::clamp(f1, 0.0, 1.0);
  f2 = std::clamp(f2, 0.0, 1.0);
  auto t = [&](int i, int j) { return table[(i - 1) + (j - 1) * p]; };
  return (1 - f1) * (1 - f2) * t(i1, i2) + f1 * (1 - f2) * t(j1, i2) + f1 * f2 * t(j1, j2) +
         (1 - f1) * f2 * t(i1, j2);
}

}  // namespace zanto
