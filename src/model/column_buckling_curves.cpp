// Column buckling curves (see column_buckling_curves.h).
#include "model/column_buckling_curves.h"

#include <cmath>
#include <string_view>

#include "base/views.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kColumnBucklingCurvesPi = 3.141592653589793;

// One branch of a piecewise curve: up to `bound` (inclusive) the value is
// c0 + c1 x + c2 x^2 + cm1 / x + cm2 / x^2 in the relative slenderness x.
struct Branch {
  double bound, c0, c1, c2, cm1, cm2;
};

double branch_value(const Branch* b, int n, double x) {
  for (int k = 0; k < n; ++k) {
    if (x <= b[k].bound || k == n - 1)
      return b[k].c0 + b[k].c1 * x + b[k].c2 * x * x + b[k].cm1 / x + b[k].cm2 / (x * x);
  }
  return 0.0;
}

// Curves 60 to 70: a plateau of 1 up to 0.15 (none for 70), then the
// listed branches, then Euler's 1 / x^2.
double multiple_curve(int code, double x, bool& known) {
  const double big = 1e300;
  static const Branch c60[] = {{sp(0.15), 1, 0, 0, 0, 0},
                               {sp(1.2), sp(0.99), sp(0.122), -sp(0.367), 0, 0},
                               {sp(1.8), sp(0.051), 0, 0, 0, sp(0.801)},
                               {sp(2.8), sp(0.008), 0, 0, 0, sp(0.942)},
                               {big, 0, 0, 0, 0, 1}};
  static const Branch c63[] = {{sp(0.15), 1, 0, 0, 0, 0},
                               {sp(0.8), sp(1.093), -sp(0.622), 0, 0, 0},
                               {sp(2.2), -sp(0.128), 0, 0, sp(0.707), -sp(0.102)},
                               {sp(5.0), sp(0.008), 0, 0, 0, sp(0.792)},
                               {big, 0, 0, 0, 0, 1}};
  static const Branch c65[] = {{sp(0.15), 1, 0, 0, 0, 0},
                               {sp(1.2), sp(0.979), sp(0.205), -sp(0.423), 0, 0},
                               {sp(1.8), sp(0.03), 0, 0, 0, sp(0.842)},
                               {sp(2.6), sp(0.018), 0, 0, 0, sp(0.881)},
                               {big, 0, 0, 0, 0, 1}};
  static const Branch c67[] = {{sp(0.15), 1, 0, 0, 0, 0},
                               {1.0, sp(1.03), -sp(0.158), -sp(0.206), 0, 0},
                               {sp(1.8), -sp(0.193), 0, 0, sp(0.803), sp(0.056)},
                               {sp(3.2), sp(0.018), 0, 0, 0, sp(0.815)},
                               {big, 0, 0, 0, 0, 1}};
  static const Branch c68[] = {{sp(0.15), 1, 0, 0, 0, 0},
                               {sp(0.8), sp(1.091), -sp(0.608), 0, 0, 0},
                               {sp(2.0), sp(0.021), 0, 0, sp(0.385), sp(0.066)},
                               {sp(4.5), sp(0.005), 0, 0, 0, sp(0.9)},
                               {big, 0, 0, 0, 0, 1}};
  static const Branch c70[] = {{sp(1.4142135), 1, -sp(0.091), -sp(0.22), 0, 0},
                               {big, sp(0.015), 0, 0, 0, sp(0.834)}};
  known = true;
  switch (code) {
    case 60: case 61: case 62: return branch_value(c60, 5, x);
    case 63: return branch_value(c63, 5, x);
    case 65: case 66: return branch_value(c65, 5, x);
    case 67: return branch_value(c67, 5, x);
    case 68: return branch_value(c68, 5, x);
    case 70: return branch_value(c70, 2, x);
    default: known = false; return 0.0;
  }
}

// The imperfection factor alpha and plateau of curves 40 to 46.
bool european_factor(int code, double b7, double& alpha, double& plateau) {
  plateau = 0.2;
  switch (code) {
    case 40: case 41: alpha = sp(0.21); return true;
    case 42: alpha = sp(0.34); return true;
    case 43: alpha = sp(0.49); return true;
    case 44: alpha = sp(0.13); return true;
    case 45: alpha = sp(0.76); return true;
    case 46: {
      const double u = b7 > 1e7 ? 1e-6 : (b7 > 1e4 ? 0.001 : 1.0);
      alpha = sp(0.65) * std::sqrt(235.0 / (u * b7));
      plateau = 0.0;
      return true;
    }
    default: return false;
  }
}

void write_column_buckling_curves(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

void unknown_curve(int lpu) {
  write_column_buckling_curves(lpu, "*** ERROR RETURN FROM   Z A N T O - A M  ***");
  write_column_buckling_curves(lpu, "    Error in calculation of initial");
  write_column_buckling_curves(lpu, " (eigenvalue) deformations");
  write_column_buckling_curves(lpu, "    Specified buckling curve does not exist. ");
  write_column_buckling_curves(lpu, "    Illegal value for \"Size/ColumnCurve\"");
  write_column_buckling_curves(lpu, " in record INIDEF");
  write_column_buckling_curves(lpu, "    Detected by routine -BUCCOD-");
  write_column_buckling_curves(lpu, " at or near label 900");
}

}  // namespace

double BUCCOD(int icurve, double l, double fy, double e, double a, double i, double, double b7,
              int lpu, int& ierr) {
  ierr = 0;
  const double lambda = l / std::sqrt(i / a);
  const double lambda_e = kColumnBucklingCurvesPi * std::sqrt(e / fy);
  double x = lambda / lambda_e;
  if (x < sp(0.05)) x = sp(1e-5);
  const double x2 = x * x;

  if (icurve == 10) {
    const double cc = std::sqrt(19.739208802178716 * e / fy);
    if (cc < lambda) return 197.78687219783072 * e / (23.0 * lambda * lambda * fy);
    return 1.67 * (1.0 - lambda * lambda / (2.0 * cc * cc)) /
           (1.6666666666666667 + 3.0 * lambda / (8.0 * cc) -
            lambda * lambda * lambda / (8.0 * cc * cc * cc));
  }
  if (icurve == 15 || icurve == 16) return x <= sp(1.34) ? 1.0 - sp(0.28) * x2 : sp(0.9) / x2;
  if (icurve == 20) return x <= 1.5 ? std::pow(sp(0.658), x2) : sp(0.877) / x2;
  if (icurve == 30) return x <= sp(1.4142135) ? 0.85 * (1.0 - 0.25 * x2) : 0.85 / x2;

  double alpha = 0.0, plateau = 0.0;
  if (european_factor(icurve, b7, alpha, plateau)) {
    if (x <= sp(0.2)) return 1.0;
    const double phi2 = 1.0 + alpha * (x - plateau) + x2;
    return (phi2 - std::sqrt(phi2 * phi2 - 4.0 * x2)) / (2.0 * x2);
  }
  if (icurve >= 50 && icurve <= 55) {
    if (x <= sp(0.2)) return 1.0;
    double a0 = sp(0.002), beta = 480.0;
    if (icurve == 52) a0 = sp(0.0035), beta = 420.0;
    if (icurve == 53 || icurve == 55) a0 = sp(0.005), beta = 500.0;
    const double alpha5 = a0 * (1.0 + (fy * 210000.0 / e - 200.0) / beta);
    const double v = 1.0 / x2;
    const double w = (1.0 + v + alpha5 * v * lambda_e * (x - sp(0.2))) / 2.0;
    return w - std::sqrt(w * w - v);
  }
  bool known = false;
  const double chi = multiple_curve(icurve, x, known);
  if (known) return chi;

  unknown_curve(lpu);
  ierr = -1;
  return 0.0;
}

}  // namespace zanto
