// Stability functions and analytic shape coefficients of the classic beam
// (see stability_functions.h).
#include "elements/beam/classic/stability_functions.h"

#include <algorithm>
#include <cmath>

#include "base/process_records.h"
#include "base/views.h"

namespace zanto {

namespace {

// pi as the element routines keep it, in single precision.
const double kPi = sp(3.1415927);

// Smallest denominator of the analytic shape coefficients.
constexpr double kTinyDenominator = 1e-10;

// Tension parameter k beyond which the hyperbolic functions are divided
// out of the expressions: cosh k and e^k overflow near k = 710, and their
// products with k^2 earlier still. Up to it the expressions are evaluated
// as they stand (a long tether in tension reaches k of thousands).
constexpr double kHyperbolicScaledFrom = 300.0;

// The 3 x 4 coefficient matrix of one plane (columns: displacement at end
// 1, rotation at end 1, displacement at end 2, rotation at end 2, the
// rotations as y-plane rotations about z). PE the plane's Euler load, L the
// length, N the axial force (compression positive), LAM the load level.
void shape_matrix(double n, double pe, double el, double lam, double* bm) {
  M1<double> b = m1(bm, 3);
  if (n >= 0.0) {
    const double np = std::max({n, lam * pe, pe / 100.0});
    const double k = kPi * std::sqrt(np / pe);
    const double cs = std::cos(k);
    const double sn = std::sin(k);
    double dd = 2.0 * (1.0 - cs) - k * sn;
    if (std::abs(dd) < kTinyDenominator) dd = kTinyDenominator;
    const double f = 1.0 / (dd * k);
    b(1, 1) = f * k * (1.0 - cs);
    b(1, 2) = f * el * (sn - k * cs);
    b(1, 3) = -f * k * (1.0 - cs);
    b(1, 4) = -f * el * (sn - k);
    b(2, 1) = -f * k * sn;
    b(2, 2) = f * el * ((1.0 - cs) - k * sn);
    b(2, 3) = f * k * sn;
    b(2, 4) = -f * el * (1.0 - cs);
    b(3, 1) = f * k * k * sn;
    b(3, 2) = f * k * el * (1.0 - cs);
    b(3, 3) = -f * k * k * sn;
    b(3, 4) = f * k * el * (1.0 - cs);
  } else {
    const double np = (std::abs(n) < pe / 100.0) ? -pe / 100.0 : n;
    const double k = kPi * std::sqrt(std::abs(np) / pe);
    if (k > kHyperbolicScaledFrom) {
      // The same coefficients with e^k divided out: f = e^-k g with
      // g = 1 / (k D'), D' = D e^-k = k (1 - e2^2) + 4 e2 - 2 (1 + e2^2).
      const double e2 = std::exp(-k);
      const double g = 1.0 / (k * (k * (1.0 - e2 * e2) + 4.0 * e2 - 2.0 * (1.0 + e2 * e2)));
      b(1, 1) = g * k * e2 * (1.0 - e2);
      b(1, 2) = g * el * e2 * (1.0 - (k + 1.0) * e2);
      b(1, 3) = -g * k * e2 * (1.0 - e2);
      b(1, 4) = -g * el * e2 * ((1.0 - e2) - k);
      b(2, 1) = g * k * (e2 - 1.0);
      b(2, 2) = -g * el * (e2 - (1.0 - k));
      b(2, 3) = -g * k * (e2 - 1.0);
      b(2, 4) = g * el * ((e2 - 1.0) + k * e2);
      b(3, 1) = -g * k * k * (1.0 - e2 * e2);
      b(3, 2) = g * k * el * (2.0 * e2 - 1.0 - e2 * e2);
      b(3, 3) = g * k * k * (1.0 - e2 * e2);
      b(3, 4) = g * k * el * (2.0 * e2 - 1.0 - e2 * e2);
      return;
    }
    const double e1 = std::exp(k);
    const double e2 = 1.0 / e1;
    double dd = 2.0 * (k * (e1 - e2) / 2.0 + 2.0 - (e1 + e2));
    if (std::abs(dd) < kTinyDenominator) dd = kTinyDenominator;
    const double f = 1.0 / (dd * k);
    b(1, 1) = f * k * (1.0 - e2);
    b(1, 2) = f * el * (1.0 - (k + 1.0) * e2);
    b(1, 3) = -f * k * (1.0 - e2);
    b(1, 4) = -f * el * ((1.0 - e2) - k);
    b(2, 1) = f * k * (1.0 - e1);
    b(2, 2) = -f * el * (1.0 - (1.0 - k) * e1);
    b(2, 3) = -f * k * (1.0 - e1);
    b(2, 4) = f * el * ((1.0 - e1) + k);
    b(3, 1) = -f * k * k * (e1 - e2);
    b(3, 2) = f * k * el * (2.0 - e1 - e2);
    b(3, 3) = f * k * k * (e1 - e2);
    b(3, 4) = f * k * el * (2.0 - e1 - e2);
  }
}

// C(3) := B(3 x 4) * (x1, x2, x3, x4).
void map_nodal(const double* bm, double x1, double x2, double x3, double x4, double* c) {
  for (int i = 0; i < 3; ++i) c[i] = bm[i] * x1 + bm[i + 3] * x2 + bm[i + 6] * x3 + bm[i + 9] * x4;
}

}  // namespace

// s5 is the factor of the moment at the end where the load is largest (the
// near end, L^2/20 without axial force), s6 that of the other end (L^2/30),
// in the series and in the closed forms alike.
void BCSTAB(double p, double pe, double e, double& s1, double& s2, double& s3, double& s4,
            double& s5, double& s6) {
  const double r = p / pe;
  if (r > e) {
    const double k = kPi * std::sqrt(r);
    const double cs = std::cos(k);
    const double sn = std::sin(k);
    const double dd = 2.0 * (1.0 - cs) - k * sn;
    s2 = (1.0 - cs) * k * k / 6.0 / dd;
    s4 = (k - sn) * k / 2.0 / dd;
    s3 = 1.5 * s2 - 0.5 * s4;
    s1 = s2 - k * k / 12.0;
    s5 = 10.0 * ((2.0 * cs + 1.0) / 3.0 + 4.0 * (1.0 - cs) / (k * k) - 3.0 * sn / k) / dd;
    s6 = 5.0 * (cs + 2.0 - 3.0 * sn / k) / dd;
  } else if (r < -e && kPi * std::sqrt(-r) > kHyperbolicScaledFrom) {
    // The tension forms below divided through by sinh k: with
    // ct = coth k and cc = 1 / sinh k (both finite, cc tending to 0),
    // D / sinh k = 2 (cc - ct) + k.
    const double k = kPi * std::sqrt(-r);
    const double e2 = std::exp(-2.0 * k);
    const double ct = (1.0 + e2) / (1.0 - e2);
    const double cc = 2.0 * std::exp(-k) / (1.0 - e2);
    const double dd = 2.0 * (cc - ct) + k;
    s2 = (ct - cc) * k * k / 6.0 / dd;
    s4 = (1.0 - k * cc) * k / 2.0 / dd;
    s3 = 1.5 * s2 - 0.5 * s4;
    s1 = s2 + k * k / 12.0;
    s5 = 10.0 * ((2.0 * ct + cc) / 3.0 + 4.0 * (ct - cc) / (k * k) - 3.0 / k) / dd;
    s6 = 5.0 * (ct + 2.0 * cc - 3.0 / k) / dd;
  } else if (r < -e) {
    const double k = kPi * std::sqrt(-r);
    const double cs = std::cosh(k);
    const double sn = std::sinh(k);
    const double dd = 2.0 * (1.0 - cs) + k * sn;
    s2 = -(1.0 - cs) * k * k / 6.0 / dd;
    s4 = -(k - sn) * k / 2.0 / dd;
    s3 = 1.5 * s2 - 0.5 * s4;
    s1 = s2 + k * k / 12.0;
    s5 = 10.0 * ((2.0 * cs + 1.0) / 3.0 + 4.0 * (cs - 1.0) / (k * k) - 3.0 * sn / k) / dd;
    s6 = 5.0 * (cs + 2.0 - 3.0 * sn / k) / dd;
  } else {
    const double r2 = r * r;
    s1 = 1.0 + sp(-0.98696) * r + sp(-0.0115963) * r2;
    s2 = 1.0 + sp(-0.164493) * r + sp(-0.0115963) * r2;
    s3 = 1.0 + sp(-0.328987) * r + sp(-0.0425198) * r2;
    s4 = 1.0 + sp(0.164493) * r + sp(0.0502507) * r2;
    s5 = 1.0 + sp(0.148827) * r + sp(0.0034337) * r2;
    s6 = 1.0 + sp(0.190476) * r + sp(0.0047619) * r2;
  }
}

double compression_shape_force(double n, double pe) {
  return std::max({n, swtcom().SHFLEV * pe, pe / 100.0});
}

void BCSHAP(const double* r, double n, const double* d, double* a, double* b, double* by,
            double* bz) {
  const double el = r[0];
  const double lam = swtcom().SHFLEV;
  shape_matrix(n, r[2], el, lam, by);
  shape_matrix(n, r[1], el, lam, bz);
  // A positive rotation about y lowers w: the rotation columns change sign.
  for (int i = 0; i < 3; ++i) {
    bz[i + 3] = -bz[i + 3];
    bz[i + 9] = -bz[i + 9];
  }
  map_nodal(by, d[1], d[5], d[7], d[11], a);
  map_nodal(bz, d[2], d[4], d[8], d[10], b);
}

}  // namespace zanto
