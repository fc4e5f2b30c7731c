// Dynamic stall of rotor-blade sections: the static lift curve split into
// an attached lift, a fully separated lift and a static separation value
// (a table behind the curves of the element's coefficient record), and the
// lagged separation value that mixes the two lifts in time.
#include "loads/wind/dynamic_stall.h"

#include <cmath>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kStallMostPoints = 1000;

// First word after the four curves of a coefficient record (1-based).
int stall_table_word(const double* coef) {
  auto c = v1(coef);
  return 8 + 2 * (nint(c(4)) + nint(c(5)) + nint(c(6)) + nint(c(7)));
}

}  // namespace

void Tab_RowInt(double x, const double* table, int n, int ncol, double* values, int, int&) {
  const int row = ncol + 1;
  auto key = [&](int i) { return table[static_cast<std::ptrdiff_t>(i - 1) * row]; };
  auto val = [&](int i, int j) { return table[static_cast<std::ptrdiff_t>(i - 1) * row + j]; };
  if (n <= 0) {
    for (int j = 1; j <= ncol; ++j) values[j - 1] = 0.0;
    return;
  }
  if (n == 1) {
    for (int j = 1; j <= ncol; ++j) values[j - 1] = val(1, j);
    return;
  }
  int i = 2;  // interpolate between rows i - 1 and i
  if (x >= key(n)) {
    i = n;
  } else if (x > key(1)) {
    while (i < n && key(i) <= x) ++i;
  }
  const double x1 = key(i - 1), x2 = key(i);
  const double s = x2 != x1 ? (x - x1) / (x2 - x1) : 0.0;
  for (int j = 1; j <= ncol; ++j) values[j - 1] = val(i - 1, j) + s * (val(i, j) - val(i - 1, j));
}

void LOA_2402(int& n, const double* alpha, const double* cl, double* cl_inv, double* cl_fs,
              double* f_st, int, int& ierr) {
  auto a = [&](int i) { return alpha[i - 1]; };
  auto c = [&](int i) { return cl[i - 1]; };
  // Zero-lift angle from the first segment that brackets angle 0.
  int iz = 0;
  for (int i = 1; i < n && iz == 0; ++i) {
    if (a(i) <= 0.0 && 0.0 <= a(i + 1)) iz = i;
  }
  if (iz == 0) {
    ierr = -1;
    return;
  }
  double alpha0 = 0.0;
  if (a(iz + 1) != a(iz)) {
    const double s = (c(iz + 1) - c(iz)) / (a(iz + 1) - a(iz));
    const double b = c(iz + 1) - s * a(iz + 1);
    alpha0 = std::fabs(s) > 1e-30 ? -b / s : 0.0;
  }
  // The attached slope: the steepest line through the zero-lift angle and a
  // point of the curve, so that the attached lift bounds the curve.
  double slope = -1e30;
  for (int i = 1; i < n; ++i) {
    if (a(i + 1) != alpha0) slope = std::max(slope, c(i + 1) / (a(i + 1) - alpha0));
  }
  auto attached = [&](int i) { return std::fabs(c(i)) > std::fabs((a(i) - alpha0) * slope / 4.0); };
  int i1 = 0;
  for (int i = 1; i <= n && i1 == 0; ++i) {
    if (attached(i)) i1 = i;
  }
  if (i1 == 0) {
    ierr = -1;
    return;
  }
  int i2 = 0;
  for (int i = i1; i <= n; ++i) {
    if (!attached(i)) {
      i2 = i - 1;
      break;
    }
  }
  for (int i = 1; i <= n; ++i) {
    f_st[i - 1] = 0.0;
    cl_inv[i - 1] = (a(i) - alpha0) * slope;
  }
  for (int i = i1; i <= i2; ++i) {
    if (cl_inv[i - 1] == 0.0) continue;
    const double q = 2.0 * std::sqrt(std::fabs(c(i) / cl_inv[i - 1])) - 1.0;
    f_st[i - 1] = q * q;
  }
  for (int i = 1; i <= n; ++i) {
    const double f = f_st[i - 1];
    // Fully attached (up to rounding of the attached line): half the lift.
    cl_fs[i - 1] = std::fabs(1.0 - f) <= 1e-9 ? c(i) / 2.0 : (c(i) - cl_inv[i - 1] * f) / (1.0 - f);
  }
}

void LOA_2401(double* coef, int mxcoefpr, int lpu, int& ierr) {
  auto c = v1(coef);
  if (nint(c(1)) != 6) return;
  const int j0 = stall_table_word(coef);
  int nl = nint(c(6));
  if (j0 + 1 + 4 * nl > mxcoefpr) {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_2401 ***", "Store");
    MSGSTO(lpu, -1, "*** Insufficient space for DynStall Data", "Store");
    ierr = -1;
    return;
  }
  c(j0) = 1.0;
  const int first = 8 + 2 * (nint(c(4)) + nint(c(5)));
  int st = nl > kStallMostPoints || nl < 0 ? -1 : 0;
  std::vector<double> alpha, cl, cl_inv, cl_fs, f_st;
  if (st == 0) {
    for (int i = 0; i < nl; ++i) {
      alpha.push_back(c(first + 2 * i));
      cl.push_back(c(first + 2 * i + 1));
    }
    cl_inv.resize(nl), cl_fs.resize(nl), f_st.resize(nl);
    LOA_2402(nl, alpha.data(), cl.data(), cl_inv.data(), cl_fs.data(), f_st.data(), lpu, st);
  }
  if (st != 0) {
    unit_write_line(kUnitTerminalOut, " *** Error from LOA_2402. Skips DynStall *** ");
    c(j0) = 0.0;
    return;
  }
  c(j0 + 1) = nl;
  for (int i = 0; i < nl; ++i) {
    double* row = coef + (j0 + 1 + 4 * i);
    row[0] = alpha[i], row[1] = f_st[i], row[2] = cl_inv[i], row[3] = cl_fs[i];
  }
}

void LOA_2400(double* elmcoeff, int mxcoefpr, const std::int32_t* mblade,
              const std::int32_t* mpmblade, int nbladelm, int lpu, int& ierr) {
  for (int k = 1; k <= nbladelm; ++k) {
    const int e = v1(mblade)(v1(mpmblade)(k) + 1);
    int st = 0;
    LOA_2401(elmcoeff + static_cast<std::ptrdiff_t>(e - 1) * mxcoefpr, mxcoefpr, lpu, st);
    if (st != 0) {
      MSGSTO(lpu, -1, "*** ERROR IN LOA_2400 ***", "Store");
      ierr = -1;
      return;
    }
  }
}

void DynStall_Step(double alpha, const double* coef, double fprev, double dt, double u,
                   double& fnew, double& cl, int lpu, int& ierr) {
  fnew = fprev;
  auto c = v1(coef);
  const int j0 = stall_table_word(coef);
  const double chord = c(2);
  if (u < 1e-12 || nint(c(j0)) != 1) return;
  const double tau = 4.0 * chord / u;
  if (tau < 1e-12) return;
  double v[3];
  Tab_RowInt(alpha, coef + j0 + 1, nint(c(j0 + 1)), 3, v, lpu, ierr);
  const double f = v[0] + (fprev - v[0]) * std::exp(-dt / tau);
  double cl_dyn = f * v[1] + (1.0 - f) * v[2];
  if (cl_dyn >= 1e10 || cl_dyn <= -1e10) cl_dyn = 0.0;
  if (std::fabs(cl_dyn) > 0.1 && std::fabs(cl) > 1e-12 && std::fabs(cl_dyn / cl) > 2.0) return;
  fnew = f;
  cl = cl_dyn;
}

}  // namespace zanto
