// Aerodynamic section loads per unit length: drag, lift, axial force and
// torsion from the element's coefficient curves, with the rotor-blade
// extras (offset angle and relaxation, filtered structural velocity,
// section pitch rotation, dynamic stall, tip loss, blade record) and the
// Reynolds-number drag of pipes.
#include "loads/wind/wind_section_loads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "loads/wind/coefficient_curves.h"
#include "loads/wind/dynamic_stall.h"
#include "loads/wind/wind_section_angle.h"
#include "numerics/number_utilities.h"
#include "numerics/rotation_updates.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kWindDegPerRad = 180.0 / 3.14159;
// Words of the blade record where the axial components of the two filtered
// structural velocities are kept, outside the printed layout (the filter
// itself needs only the lateral components).
constexpr int kFilterAxialWord[2] = {97, 98};

bool wind_section_fail(std::string_view routine, int lpu, int& ierr) {
  MSGSTO(lpu, -1, "*** ERROR IN " + std::string(routine) + " ***", "Store");
  ierr = -1;
  return false;
}

// g := t^T * w (element axes to global axes).
void wind_section_to_global(const double* t, const double* w, double* g) {
  for (int j = 0; j < 3; ++j) g[j] = t[3 * j] * w[0] + t[3 * j + 1] * w[1] + t[3 * j + 2] * w[2];
}

}  // namespace

double Air_KinVisc(double rho) {
  if (rho <= 0.0) return 0.0;
  static const double table[] = {
      sp(0.524), 6.253e-5, sp(0.566), 5.505e-5, sp(0.616), 4.785e-5, sp(0.675), 4.217e-5,
      sp(0.746), 3.463e-5, sp(0.779), 3.229e-5, sp(0.815), 2.985e-5, sp(0.854), 2.755e-5,
      sp(0.898), 2.523e-5, sp(0.946), 2.306e-5, sp(1.000), 2.094e-5, sp(1.067), 1.89e-5,
      sp(1.127), 1.697e-5, sp(1.205), 1.511e-5, sp(1.293), 1.33e-5,  sp(1.534), 9.55e-6,
      sp(1.980), 5.95e-6,  sp(2.793), 3.08e-6};
  return XYINTP(rho, table, 18);
}

double Reynolds_No(double u, double d, double nu) { return u * d / nu; }

double Cyl_CdCurve(double re) {
  if (re <= 250000.0) return 1.2;
  if (re <= 385000.0) return std::pow(10.0, 10.8599 - 1.997199 * std::log10(re));
  return std::pow(10.0, 0.2557 * std::log10(re) - 1.7109);
}

double Cyl_CdRe(double d, double u, double rho) {
  return Cyl_CdCurve(Reynolds_No(u, d, Air_KinVisc(rho)));
}

double ReCd_Relax(double, double dt, double syrupcd) {
  if (dt < 1e-9) return 1.0;
  if (syrupcd <= 2.0 * dt) return 1.0;
  return 2.0 * dt / syrupcd;
}

void ReCd_Update(double u, double rho, double* coef, double weight, int, int&) {
  if (weight < sp(1e-6)) weight = 0.1;
  // Only a pipe with a single (constant) drag value follows the Reynolds
  // number.
  if (std::lround(coef[0]) != 1 || std::lround(coef[4]) != 1) return;
  const int nt = static_cast<int>(std::lround(coef[3]));
  double& cd = coef[7 + 2 * nt + 1];
  cd = weight * Cyl_CdRe(coef[1], u, rho) + (1.0 - weight) * cd;
}

void Blade_SecForce(const double* coef, const double* values, const double*, double alpha,
                    const double* u, double rho, double* f1, double* f2, double& drag,
                    double& lift, double offset) {
  const int kind = static_cast<int>(std::lround(coef[0]));
  const double d1 = coef[1], d2 = coef[2];
  const double speed = std::sqrt(u[1] * u[1] + u[2] * u[2]);
  const double q = 0.5 * rho;
  const double perimeter = kind == 1 ? 3.14159 * d1 : kind == 2 ? 4.0 * d2 + 2.0 * d1
                                                                 : 2.0 * d2 + 2.0 * d1;
  const double dd = kind == 6 ? d2 : d1;
  const double ct = values[0], cd = values[1], cl = values[2], cm = values[3];
  f1[0] = rho * perimeter * ct * u[0] * std::fabs(u[0]);
  const double dy = q * dd * cd * speed * u[1], dz = q * dd * cd * speed * u[2];
  drag = std::sqrt(dy * dy + dz * dz);
  const double l0 = q * d2 * cl * speed * speed;
  const double a = alpha / 57.296;
  const double ly = l0 * std::sin(a), lz = l0 * std::cos(a);
  lift = std::sqrt(ly * ly + lz * lz);
  if (cl < 0.0) lift = -lift;
  f1[1] = dy + ly;
  f1[2] = dz + lz;
  f2[0] = q * d2 * d2 * cm * speed * speed + f1[2] * offset;
  f2[1] = 0.0;
  f2[2] = 0.0;
}

void MSC_0040(const double* t, double angle, double* rotated, int lpu, int& ierr) {
  double r[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double rv[3] = {angle / 57.29578, 0.0, 0.0};
  int st = 0;
  UpdateTrot(0, lpu, rv, r, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN MSC_0040         ***", "Store");
    ierr = -1;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int m = 0; m < 3; ++m) s += r[i + 3 * m] * t[m + 3 * j];
      rotated[i + 3 * j] = s;
    }
  }
}

void LOA_2015(const double* vs, double* filtered, double* blade, double syruplif,
              double syrupdra, const double* t, int lpoint, int lpu, int& ierr) {
  double s[3], angle = 0.0;
  int st = 0;
  LOA_2011(vs, t, s, angle, lpu, st);
  if (st != 0) {
    wind_section_fail("LOA_2015", lpu, ierr);
    return;
  }
  auto w = v1(blade);
  const int first = lpoint == 1 ? 64 : 88;
  const double y = syrupdra * w(first + 1) + (1.0 - syrupdra) * s[1];
  const double z = syruplif * w(first + 2) + (1.0 - syruplif) * s[2];
  w(kFilterAxialWord[lpoint == 1 ? 0 : 1]) = s[0];
  w(first + 1) = y;
  w(first + 2) = z;
  filtered[0] = s[0];
  filtered[1] = y;
  filtered[2] = z;
}

void LOA_2016(const double* vw, const double* filtered, const double* t, double* local,
              double& angle, int lpu, int& ierr) {
  double w[3];
  int st = 0;
  LOA_2011(vw, t, w, angle, lpu, st);
  if (st != 0) {
    wind_section_fail("LOA_2016", lpu, ierr);
    return;
  }
  for (int i = 0; i < 3; ++i) local[i] = w[i] - filtered[i];
  angle = std::atan2(local[2], -local[1]) * kWindDegPerRad;
  if (angle < -180.0) angle += 360.0;
  if (angle > 180.0) angle -= 360.0;
}

void LOA_2010(const double* vw, const double* vs, const double* t, double* coef, double* f1,
              double* f2, double tprev, double time, double rho, double* tblade,
              const std::int32_t* mptblade, int k, const std::int32_t* mblade,
              const std::int32_t* mpmblade, const double* disp, int lpoint,
              const WindSectionSwitches& sw, int lpu, int& ierr) {
  auto fail = [&]() { wind_section_fail("LOA_2010", lpu, ierr); };
  const bool blade_el = k >= 1;
  double* rec = blade_el ? tblade + (mptblade[k - 1] - 1) : nullptr;
  auto w = [&](int i) -> double& { return rec[i - 1]; };
  if (blade_el && lpoint != 1 && lpoint != 2) return fail();
  double tt[9];
  std::copy(t, t + 9, tt);
  double alpha_prev = 0.0, sep_prev = 0.0;
  int st = 0;
  if (blade_el) {
    alpha_prev = w(12);
    sep_prev = w(50);
    if (sw.iwingrot == 1) {
      MSC_0040(t, w(94) - w(95), tt, lpu, st);
      if (st != 0) return fail();
    }
  }
  const double vr[3] = {vw[0] - vs[0], vw[1] - vs[1], vw[2] - vs[2]};
  double u[3], alpha = 0.0;
  LOA_2011(vr, tt, u, alpha, lpu, st);
  if (st != 0) return fail();
  if (blade_el) {
    if (sw.istruvel == 1) {
      double filtered[3];
      LOA_2015(vs, filtered, rec, sw.syrup[1], sw.syrup[2], tt, lpoint, lpu, st);
      if (st == 0) LOA_2016(vw, filtered, tt, u, alpha, lpu, st);
      if (st != 0) return fail();
      unit_write_line(6, Edit(" Using local StruVel for blade:").i(k, 6).str());
    }
    alpha = (1.0 - sw.syrup[0]) * (alpha + w(42)) + sw.syrup[0] * alpha_prev;
  }
  const double speed = std::sqrt(u[1] * u[1] + u[2] * u[2]);
  if (sw.iredepcd == 1) {
    const double weight = ReCd_Relax(tprev, time - tprev, sw.syrup[4]);
    ReCd_Update(speed, rho, coef, weight, lpu, st);
    if (st != 0) return fail();
  }
  double values[4], slopes[4];
  LOA_2013(alpha, coef, values, slopes, lpu, st);
  if (st != 0) return fail();
  double sep_new = sep_prev;
  if (sw.idynstal == 1) {
    DynStall_Step(alpha, coef, sep_prev, time - tprev, speed, sep_new, values[2], lpu, st);
    if (st != 0) return fail();
  }
  double fl[3], ml[3], drag = 0.0, lift = 0.0;
  Blade_SecForce(coef, values, slopes, alpha, u, rho, fl, ml, drag, lift,
                 blade_el ? w(68) : 0.0);
  if (blade_el) {
    const int pitch_el = mblade[mpmblade[k - 1] - 1 + 2];
    double pitch = 0.0;
    if (pitch_el >= 1) {
      const double* dp = disp + static_cast<std::size_t>(pitch_el - 1) * 12;
      pitch = (dp[3] - dp[9]) * kWindDegPerRad;
    }
    const double r = w(3);
    if (r > 0.98) {
      const double factor = (1.0 - r) / (1.0 - 0.98);
      lift *= factor;
      values[2] *= factor;
      fl[2] *= factor;
    }
    double free_wind[3];
    for (int i = 0; i < 3; ++i) free_wind[i] = vw[i] - w(6 + i);
    double ug[3];
    wind_section_to_global(tt, u, ug);
    w(5) = pitch;
    w(9) = 0.0;
    const bool one = lpoint == 1;
    w(one ? 10 : 70) = drag;
    w(one ? 11 : 71) = lift;
    w(one ? 12 : 72) = alpha;
    for (int i = 0; i < 3; ++i) {
      w((one ? 13 : 73) + i) = u[i];
      w((one ? 16 : 76) + i) = ug[i];
      w((one ? 19 : 79) + i) = vw[i];
    }
    for (int i = 0; i < 4; ++i) w((one ? 43 : 82) + i) = values[i];
    for (int i = 0; i < 3; ++i) w((one ? 47 : 86) + i) = free_wind[i];
    w(50) = sep_new;
  }
  wind_section_to_global(tt, fl, f1);
  wind_section_to_global(tt, ml, f2);
}

}  // namespace zanto
