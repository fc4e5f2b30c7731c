// The element result list of the corotated shells.
#include "elements/shells/shell_result_list.h"

#include <cmath>

#include "base/views.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

// Keeps the signed value of largest magnitude; a tie keeps the first.
void keep_largest_magnitude(double& kept, double value) {
  if (std::fabs(value) > std::fabs(kept)) kept = value;
}

constexpr double kNoValue = 3.402823466e38;

}  // namespace

// Shear takes no part in the sign. When both values are at most 1e-20 in magnitude the result is
// 1.0, not 0, so pure shear still gives a nonzero strain in ShRes_SurfEps.
double ShRes_DomSign(double a, double b) {
  const double d = std::fabs(a) >= std::fabs(b) ? a : b;
  if (std::fabs(d) <= 1e-20) return 1.0;
  return d > 0.0 ? 1.0 : -1.0;
}

void ShRes_SurfEps(const double* strain, double t, double& bottom, double& top) {
  const double ex = strain[0], ey = strain[1], gxy = strain[2];
  const double kx = strain[3], ky = strain[4], kxy = strain[5];
  auto equivalent = [](double x, double y, double s) {
    return ShRes_DomSign(x, y) * std::sqrt(sp(0.66) * (x * x + y * y + 2.0 * s * s));
  };
  // The shear strain is halved, so kxy enters with t / 4. With ex 0.001, kx 0.0002, t 10 and the
  // rest zero, bottom is 0 and top about 0.00162.
  bottom = equivalent(ex - kx * t / 2.0, ey - ky * t / 2.0, gxy / 2.0 - kxy * t / 4.0);
  top = equivalent(ex + kx * t / 2.0, ey + ky * t / 2.0, gxy / 2.0 + kxy * t / 4.0);
}

void ShRes_MemEps(const double* strain, double& x, double& y, double& xy) {
  x = strain[0];
  y = strain[1];
  xy = strain[2] / 2.0;
}

// values receives twelve words in threes: membrane, bending, bottom, top. With t 10, a force of
// 1000 and a moment of 500 they are 100, 30, 70 and 130. t must not be zero.
void ShRes_SigComp(const double* resultants, double t, double* values) {
  const double wb = t * t / 6.0;
  for (int i = 0; i < 3; ++i) {
    const double m = resultants[i] / t;
    const double b = resultants[3 + i] / wb;
    values[i] = m;
    values[3 + i] = b;
    values[6 + i] = m - b;
    values[9 + i] = m + b;
  }
}

void ShRes_SurfSig(const double* resultants, double t, double& bottom, double& top) {
  double s[12];
  ShRes_SigComp(resultants, t, s);
  auto mises = [](const double* v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] - v[0] * v[1] + 3.0 * v[2] * v[2]);
  };
  bottom = mises(s + 6);
  top = mises(s + 9);
}

double ShRes_FlowSig(double stress, double strain, const double* matcopy) {
  auto m = v1(matcopy);
  const double fy = m(10), fe = m(11);
  const double syc = fy * m(3);
  if (stress <= syc) return stress;
  const double eyc = syc / (fe * m(1));
  // Four pairs of strain and stress; only the last two strains are reduced by eyc. A strain of
  // zero or below skips the table and takes syc.
  const double table[8] = {0.0, syc, eyc, syc, m(7) - eyc, fy * m(6), m(9) - eyc, fy * m(8)};
  double r = strain <= 0.0 ? syc : XYINTP(strain, table, 4);
  if (r < 0.0) r = 0.0;
  return r;
}

void ShRes_Princ(double a, double b, double tau, double& p1, double& p2, double& angle,
                 double /*unused1*/, double /*unused2*/) {
  p1 = p2 = angle = 0.0;
  if (std::fabs(a) + std::fabs(b) + std::fabs(tau) < 1e-30) return;
  if (std::fabs(a - b) >= 1e-30) {
    const double r = std::sqrt((a - b) * (a - b) + 4.0 * tau * tau);
    p1 = (a + b) / 2.0 + r / 2.0;
    p2 = (a + b) / 2.0 - r / 2.0;
    angle = 0.5 * std::atan2(2.0 * tau, a - b) * 180.0 / 3.14159;
    // The divisor 3.14159 is slightly below pi, so with tau 0 and a below b the angle comes out
    // near 90.00008 and is turned into 89.99992.
    if (angle > 90.0) angle = 180.0 - angle;
  } else {
    p1 = a + std::fabs(tau);
    p2 = a - std::fabs(tau);
    if (std::fabs(tau) > 1e-30) angle = 45.0 * tau / std::fabs(tau);
  }
}

double ShRes_VMises(double p1, double p2) { return std::sqrt(p1 * p1 + p2 * p2 - p1 * p2); }

// The third principal stress counts as zero: 100 and -50 give 150, while 100 and 50 give 100.
double ShRes_Tresca(double p1, double p2) {
  return std::fmax(std::fmax(std::fabs(p1), std::fabs(p2)), std::fabs(p1 - p2));
}

void ShRes_List(int r, int c, int k, const double* matstate, const double* resultants,
                const double* strains, double* list, double t, const double* matcopy,
                int /*lpu*/, int& /*ierr*/) {
  double v[31] = {};  // v[code]
  double z = -1.0, mises_bottom = 0.0, mises_top = 0.0;
  const int points = r * c;
  for (int p = 0; p < points; ++p) {
    const double* eps = strains + 8 * p;
    double bottom = 0.0, top = 0.0, x = 0.0, y = 0.0, xy = 0.0;
    ShRes_SurfEps(eps, t, bottom, top);
    ShRes_MemEps(eps, x, y, xy);
    keep_largest_magnitude(v[2], bottom);
    keep_largest_magnitude(v[3], top);
    keep_largest_magnitude(v[24], x);
    keep_largest_magnitude(v[25], y);
    keep_largest_magnitude(v[26], xy);
    z = std::fmax(z, matstate[k * p + 2]);
    double sb = 0.0, st = 0.0;
    ShRes_SurfSig(resultants + 6 * p, t, sb, st);
    if (sb > mises_bottom) mises_bottom = sb;
    if (st > mises_top) mises_top = st;
  }
  v[1] = std::sqrt(1.0 + z);
  v[4] = ShRes_FlowSig(mises_bottom, v[2], matcopy);
  v[5] = ShRes_FlowSig(mises_top, v[3], matcopy);
  // Codes 6 to 17 come from the first point alone, since resultants is not advanced, whereas codes
  // 2 to 5 and 24 to 26 draw on extremes over the points.
  ShRes_SigComp(resultants, t, v + 6);
  ShRes_Princ(v[7], v[6], v[8], v[18], v[19], v[20], 0.0, 0.0);
  v[21] = v[22] = v[23] = kNoValue;
  v[27] = ShRes_VMises(v[18], v[19]);
  v[28] = ShRes_Tresca(v[18], v[19]);
  // Without stress this would divide 0 by 0, so a vanishing Tresca stress gives the ratio 1.
  v[29] = v[28] <= 1e-30 ? 1.0 : v[28] / v[27];
  v[30] = t;
  // Two leading words, then pairs of code and value: code 4 sits in list[8], its value in list[9].
  // list must hold at least 62 words.
  list[0] = 30.0;
  list[1] = 2.0;
  for (int code = 1; code <= 30; ++code) {
    list[2 * code] = code;
    list[2 * code + 1] = v[code];
  }
}

}  // namespace zanto
