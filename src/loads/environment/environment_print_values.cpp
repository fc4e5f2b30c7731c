#include "loads/environment/environment_print_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "loads/hydro/integration_points.h"
#include "loads/wind/coefficient_curves.h"
#include "loads/wind/wind_field.h"
#include "loads/wind/wind_section_angle.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Words of an eccentricity entry.
constexpr int kEccWords = 9;
// Nodes of an element read for its coordinates.
constexpr int kMaxElementNodes = 9;
// Larger values in the hydrodynamic table mean "not given".
constexpr double kUndefined = 3.402823466e+37;

void environment_values_fail(int lpu, std::string_view routine, int& ierr) {
  MSGSTO(lpu, -1, "*** ERROR IN " + std::string(routine) + " ***", "Store");
  ierr = -1;
}

// The nine (angle, drag coefficient) pairs of an element's coefficient
// curves.
bool environment_values_curve_table(const double* record, double* t, int lpu) {
  t[0] = 9;
  for (int k = 0; k <= 8; ++k) {
    const double a = -180.0 + 45.0 * k;
    std::array<double, 4> values{}, slopes{};
    int st = 0;
    LOA_2013(a, record, values.data(), slopes.data(), lpu, st);
    if (st != 0) return false;
    t[1 + 2 * k] = a;
    t[2 + 2 * k] = values[1];
  }
  return true;
}

// The element's node coordinates with their eccentricities, at most nine
// nodes; the node count in n.
bool environment_values_coordinates(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                                    const std::int32_t* melecc, const double* tcoord,
                                    const double* ecc, std::array<double, 27>& x, int& n, int lpu) {
  n = std::min(NENTRY(iel, mpmnpc), kMaxElementNodes);
  int st = 0;
  COOELM(iel, x.data(), mnpc, mpmnpc, melecc, tcoord, ecc, kEccWords, kMaxElementNodes, lpu, st);
  return st == 0;
}

}  // namespace

void LOA_2023(int iel, const double* twlhyd, int mxhydp, const double* elmcoeff, int mxcoefpr,
              double& d, double* t, int lpu, int& ierr) {
  const double* h = twlhyd + Index(mxhydp) * (iel - 1);
  d = h[0];
  if (d < 1e-9) {
    d = 0.0;
    t[0] = 1, t[1] = 0;
    return;
  }
  const int s = h[23] > kUndefined ? 0 : nint(h[23]);
  if (s == 0) {
    t[0] = 1, t[1] = h[1];
    return;
  }
  if (elmcoeff == nullptr ||
      !environment_values_curve_table(elmcoeff + Index(mxcoefpr) * (iel - 1), t, lpu)) {
    environment_values_fail(lpu, "LOA_2023", ierr);
  }
}

void LOA_2024(int iel, const double* elmcoeff, int mxcoefpr, double& d, double* t, int lpu,
              int& ierr) {
  // Without coefficient records the element has no wind area.
  const double* e = elmcoeff != nullptr && mxcoefpr >= 1 ? elmcoeff + Index(mxcoefpr) * (iel - 1)
                                                         : nullptr;
  d = e == nullptr ? 0.0 : nint(e[0]) == 6 ? e[2] : e[1];
  if (d < 1e-9) {
    d = 0.0;
    t[0] = 1, t[1] = 0;
    return;
  }
  if (!environment_values_curve_table(e, t, lpu)) environment_values_fail(lpu, "LOA_2024", ierr);
}

void Wind_ElmProj(const double* w, const double* t, const double* x, double& p, double& angle,
                  int lpu, int& ierr) {
  p = 0.0;
  angle = 0.0;
  if (std::abs(w[0]) + std::abs(w[1]) + std::abs(w[2]) < 1e-9) return;
  std::array<double, 3> u{};
  int st = 0;
  LOA_2011(w, t, u.data(), angle, lpu, st);
  std::int32_t nst = 0;
  NRMVEC(u.data(), 3, 1, nst);
  if (st != 0 || nst != 0) {
    environment_values_fail(lpu, "Wind_ElmProj", ierr);
    return;
  }
  const double s = std::sqrt(u[1] * u[1] + u[2] * u[2]);
  p = DIST2P(x, x + 3) * s * s * s;
}

void LOA_2022(int iel, double d, const double* t, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const std::int32_t* melecc, const std::int32_t* melloc,
              const double* zloc, const double* tcoord, const double* ecc, double* table, int lpu,
              int& ierr) {
  const int c = nint(t[0]);
  std::array<double, 27> x{};
  int n = 0;
  if (NENTRY(iel, mpmnpc) != 2 ||
      !environment_values_coordinates(iel, mnpc, mpmnpc, melecc, tcoord, ecc, x, n, lpu)) {
    environment_values_fail(lpu, "LOA_2022", ierr);
    return;
  }
  for (int k = 0; k < 8; ++k) {
    table[2 * k] = 45.0 * k;
    table[2 * k + 1] = 0.0;
  }
  if (DIST2P(x.data(), x.data() + 3) < 1e-9) return;
  std::array<double, 12> t12{};
  int st = 0;
  BTRAN1(iel, melloc, zloc, x.data(), t12.data(), lpu, st);
  if (st != 0) {
    environment_values_fail(lpu, "LOA_2022", ierr);
    return;
  }
  for (int k = 0; k < 8; ++k) {
    const double a = 45.0 * k;
    const double w[3] = {std::cos(a / 57.296), std::sin(a / 57.296), 0.0};
    double p = 0.0, angle = 0.0;
    Wind_ElmProj(w, t12.data(), x.data(), p, angle, lpu, st);
    if (st != 0) {
      environment_values_fail(lpu, "LOA_2022", ierr);
      return;
    }
    const double cd = c == 1 ? t[1] : XYINTP(angle, t + 1, c);
    table[2 * k + 1] = p * d * cd;
  }
}

void LOA_1099(int iel, double zref, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* tcoord, const double* ecc, int np,
              double* x, double* z, int lpu, int& ierr) {
  std::array<double, 27> c{};
  int n = 0;
  if (!environment_values_coordinates(iel, mnpc, mpmnpc, melecc, tcoord, ecc, c, n, lpu)) {
    environment_values_fail(lpu, "LOA_1099", ierr);
    return;
  }
  std::copy(c.begin(), c.begin() + 6, x);
  if (np < 1) return;
  // The points: the two ends in the first two columns, spread.
  std::vector<double> pts(static_cast<std::size_t>(3 * std::max(np, 2)), 0.0);
  std::copy(c.begin(), c.begin() + 6, pts.begin());
  IntPt_Fill(np, pts.data(), 3);
  for (int j = 0; j < np; ++j) z[j] = pts[static_cast<std::size_t>(3 * j + 2)] - zref;
}

double Get_ZHigh(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const std::int32_t* melecc, const double* tcoord, const double* ecc, int lpu,
                 int& ierr) {
  std::array<double, 27> x{};
  int n = 0;
  if (!environment_values_coordinates(iel, mnpc, mpmnpc, melecc, tcoord, ecc, x, n, lpu)) {
    environment_values_fail(lpu, "Get_ZHigh", ierr);
    return -1e30;
  }
  double z = -1e30;
  for (int k = 0; k < n; ++k) z = std::max(z, x[static_cast<std::size_t>(3 * k + 2)]);
  return z;
}

double Get_ZLow(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* melecc, const double* tcoord, const double* ecc, int lpu,
                int& ierr) {
  std::array<double, 27> x{};
  int n = 0;
  if (!environment_values_coordinates(iel, mnpc, mpmnpc, melecc, tcoord, ecc, x, n, lpu)) {
    environment_values_fail(lpu, "Get_ZLow", ierr);
    return 1e30;
  }
  double z = 1e30;
  for (int k = 0; k < n; ++k) z = std::min(z, x[static_cast<std::size_t>(3 * k + 2)]);
  return z;
}

void LOA_2149(const double* w, int lpu, int lpu_store, int& ierr) {
  const int sub = nint(w[1]);
  if (nint(w[0]) != 21 || (sub != -2 && sub != -36)) {
    environment_values_fail(lpu_store, "LOA_2149", ierr);
    return;
  }
  unit_write_line(lpu, "  ----------   Wind Profile ---------          ");
  unit_write_line(lpu, "Z_Glob     Z_Wind       Ux         Uy         Uz         U ");
  for (int k = 0; k <= 20; ++k) {
    const double z = w[5] + 5.0 * k;
    const double x[3] = {0.0, 0.0, z};
    std::array<double, 3> u{};
    int st = 0;
    LOA_2110(0.0, x, w, "TOTAL", u.data(), 0.0, lpu_store, st);
    if (st != 0) {
      environment_values_fail(lpu_store, "LOA_2149", ierr);
      return;
    }
    const double speed = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    unit_write_line(lpu, Edit()
                             .f(z, 11, 3)
                             .f(z - w[5], 11, 3)
                             .f(u[0], 11, 3)
                             .f(u[1], 11, 3)
                             .f(u[2], 11, 3)
                             .f(speed, 11, 3)
                             .str());
  }
}

}  // namespace zanto
