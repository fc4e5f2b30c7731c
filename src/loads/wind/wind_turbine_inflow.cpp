#include "loads/wind/wind_turbine_inflow.h"

#include <algorithm>
#include <cmath>

#include "base/message_store.h"
#include "base/views.h"
#include "loads/wind/wind_field.h"
#include "model/geometric_measures.h"

namespace zanto {

namespace {

// Errors of the angle routines are noted as empty lines only.
void inflow_note(int lpu, int nerr) {
  if (nerr != 0) MSGSTO(lpu, -1, "", "Store");
}

}  // namespace

void Wind_YawAng(const double* a, const double* u, double& azimuth, double& yaw, int lpu, int&) {
  double p[3] = {u[0], u[1], 0.0};
  const double len = std::hypot(p[0], p[1]);
  int nerr = 0;
  if (len > 0.0) {
    p[0] /= len;
    p[1] /= len;
  } else {
    nerr -= 1;
  }
  const double q[3] = {-a[0], -a[1], 0.0};
  yaw = VECANG(p, q, nerr);
  if (p[1] > q[1]) yaw = -yaw;
  const double ex[3] = {1.0, 0.0, 0.0};
  azimuth = VECANG(ex, q, nerr);
  if (q[1] > 0.0) azimuth = -azimuth;
  inflow_note(lpu, nerr);
}

double Wake_Deficit(double xa, double xr, double diameter, double cd, double vh) {
  if (xa < 0.0) return vh;
  const double c = xa + 4.0 * diameter / cd;
  const double e = cd * diameter;
  const double b = 0.25 * std::sqrt(c * e);
  const double g = xr / b;
  return vh - vh * std::sqrt(e / c) * std::exp(-sp(0.693) * g * g);
}

void Wake_VelDef(const double* x, const double* s, double diameter, double cd, const double* v,
                 double* vw, int lpu, int&) {
  vw[0] = vw[1] = vw[2] = 0.0;
  if (x[2] > std::max(s[2], s[5])) return;
  const double dx = x[0] - s[0], dy = x[1] - s[1];
  const double d = std::hypot(dx, dy);
  // Without horizontal wind there is no wake direction: no change.
  const double vh = std::hypot(v[0], v[1]);
  if (vh <= 0.0) return;
  int nerr = 0;
  const double a[3] = {v[0], v[1], 0.0}, b[3] = {dx, dy, 0.0};
  const double alpha = d > 0.0 ? VECANG(a, b, nerr) : 0.0;
  inflow_note(lpu, nerr);
  const double f = Wake_Deficit(d * std::cos(alpha), d * std::sin(alpha), diameter, cd, vh);
  for (int k = 0; k < 3; ++k) vw[k] = (f / vh - 1.0) * v[k];
}

void Wake_Apply(double, const double* x, const double* s, double cd, double diameter,
                const double* v, double* vw, int lpu, int& ierr) {
  vw[0] = vw[1] = vw[2] = 0.0;
  if (cd * diameter > 1e-6) Wake_VelDef(x, s, diameter, cd, v, vw, lpu, ierr);
}

void LOA_2020(double t, const double* f, const double* w, const double* tcoord, const double* a,
              int hub, double* tblade, const std::int32_t* mptblade, int nblade,
              double* wmilldat, int lpu, int& ierr) {
  auto fail = [&]() {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_2020 ***", "Store");
    ierr = -1;
  };
  if (nint(w[0]) != 21) return fail();
  const double* x = tcoord + 3 * static_cast<std::int64_t>(hub - 1);
  double u[3] = {0.0, 0.0, 0.0};
  int st = 0;
  LOA_2110(t, x, w, "TOTAL ", u, 0.0, lpu, st);
  if (st != 0) return fail();
  for (int k = 0; k < 3; ++k) u[k] *= f[k];
  double azimuth = 0.0, yaw = 0.0;
  Wind_YawAng(a, u, azimuth, yaw, lpu, st);
  const double v = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  const double dir = v > 1e-6 ? std::atan2(u[1], u[0]) * 57.29600143432617 : 0.0;
  auto m = v1(wmilldat);
  m(31) = azimuth, m(32) = yaw, m(33) = v, m(35) = dir;
  for (int i = 1; i <= nblade; ++i) {
    double* row = tblade + (v1(mptblade)(i) - 1);
    row[61] = v;
    row[62] = dir;
  }
}

void LOA_2100(double t, const double* f, const double* w, const double* x, const double* s,
              double cd, double diameter, double* tblade, const std::int32_t* mptblade, int ib,
              int n, double, double, double, double syrup_gwf, double* v, int lpu, int& ierr) {
  auto fail = [&]() {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_2100 ***", "Store");
    ierr = -1;
  };
  if (nint(w[0]) != 21) return fail();
  const bool blade = static_cast<std::int64_t>(n) * ib >= 1;
  double* row = blade ? tblade + (v1(mptblade)(ib) - 1) : nullptr;
  double u[3] = {0.0, 0.0, 0.0};
  double beta = 0.0;
  if (blade) {
    for (int k = 0; k < 3; ++k) u[k] = row[58 + k];
    beta = syrup_gwf;
  }
  int st = 0;
  LOA_2110(t, x, w, "TOTAL ", u, beta, lpu, st);
  if (st != 0) return fail();
  if (blade) {
    for (int k = 0; k < 3; ++k) row[58 + k] = u[k];
  }
  for (int k = 0; k < 3; ++k) v[k] = u[k] * f[k];
  if (ib > 0 && n > 0) {
    double vw[3];
    Wake_Apply(t, x, s, cd, diameter, v, vw, lpu, st);
    for (int k = 0; k < 3; ++k) v[k] += vw[k] + row[5 + k];
  }
}

}  // namespace zanto
