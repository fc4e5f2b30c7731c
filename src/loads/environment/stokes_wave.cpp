// Stokes fifth-order wave: coefficients and point evaluation.
#include "loads/environment/stokes_wave.h"

#include <cmath>

#include "base/views.h"

namespace zanto {

namespace {

const double kStokesFoot = sp(0.3048);
const double kStokesG = sp(32.185);
const double kStokesPi = sp(3.1415927);
const double kStokesTwoPi = sp(6.2831855);
const double kStokesBreak = sp(0.142);
const double kStokesDeep = sp(1.18);
// k d held in deep water: the single-precision 2 pi times 1.18.
const double kStokesKdCap = 7.414158539223479;

// The coefficient set of the Skjelbreia-Hendrickson solution at one k d.
struct StokesCoefficients {
  double a11, a13, a15, a22, a24, a33, a35, a44, a55;
  double b22, b24, b33, b35, b44, b55;
  double c1, c2;
};

StokesCoefficients stokes_coefficients(double kd) {
  const double s = std::sinh(kd);
  const double q = std::cosh(kd);
  const double q2 = q * q, q4 = q2 * q2, q6 = q4 * q2, q8 = q4 * q4, q10 = q8 * q2;
  const double q12 = q6 * q6, q14 = q12 * q2, q16 = q8 * q8;
  const double s2 = s * s, s3 = s2 * s, s4 = s2 * s2, s5 = s4 * s, s6 = s3 * s3, s7 = s6 * s;
  const double s9 = s6 * s3, s10 = s5 * s5, s11 = s10 * s, s12 = s6 * s6, s13 = s12 * s;
  const double e = 6.0 * q2 - 1.0;
  const double f = 8.0 * q4 - 11.0 * q2 + 3.0;
  StokesCoefficients c{};
  c.a11 = 1.0 / s;
  c.a13 = -q2 * (5.0 * q2 + 1.0) / (8.0 * s5);
  c.a15 = -(1184.0 * q10 - 1440.0 * q8 - 1992.0 * q6 + 2641.0 * q4 - 249.0 * q2 + 18.0) /
          (1536.0 * s11);
  c.a22 = 3.0 / (8.0 * s4);
  c.a24 = (192.0 * q8 - 424.0 * q6 - 312.0 * q4 + 480.0 * q2 - 17.0) / (768.0 * s10);
  c.a33 = (13.0 - 4.0 * q2) / (64.0 * s7);
  c.a35 = (512.0 * q12 + 4224.0 * q10 - 6800.0 * q8 - 12808.0 * q6 + 16704.0 * q4 -
           3154.0 * q2 + 107.0) /
          (4096.0 * s13 * e);
  c.a44 = (80.0 * q6 - 816.0 * q4 + 1338.0 * q2 - 197.0) / (1536.0 * s10 * e);
  c.a55 = -(2880.0 * q10 - 72480.0 * q8 + 324000.0 * q6 - 432000.0 * q4 + 163470.0 * q2 -
            16245.0) /
          (61440.0 * s11 * e * f);
  c.b22 = q * (2.0 * q2 + 1.0) / (4.0 * s3);
  c.b24 = q * (272.0 * q8 - 504.0 * q6 - 192.0 * q4 + 322.0 * q2 + 21.0) / (384.0 * s9);
  c.b33 = 3.0 * (8.0 * q6 + 1.0) / (64.0 * s6);
  c.b35 = (88128.0 * q14 - 208224.0 * q12 + 70848.0 * q10 + 54000.0 * q8 - 21816.0 * q6 +
           6264.0 * q4 - 54.0 * q2 - 81.0) /
          (12288.0 * s12 * e);
  c.b44 = q * (768.0 * q10 - 448.0 * q8 - 48.0 * q6 + 48.0 * q4 + 106.0 * q2 - 21.0) /
          (384.0 * s9 * e);
  c.b55 = (192000.0 * q16 - 262720.0 * q14 + 83680.0 * q12 + 20160.0 * q10 - 7280.0 * q8 +
           7160.0 * q6 + 1800.0 * q4 - 1050.0 * q2 + 225.0) /
          (12288.0 * s10 * e * f);
  c.c1 = (8.0 * q4 - 8.0 * q2 + 9.0) / (8.0 * s4);
  c.c2 = (3840.0 * q12 - 4096.0 * q10 - 2592.0 * q8 - 1008.0 * q6 + 5944.0 * q4 - 1830.0 * q2 +
          187.0) /
         (512.0 * s10 * e);
  return c;
}

// The first-order parameter: the root of lambda + B33 lambda^3 +
// (B35 + B55) lambda^5 = target, bracketed from 0 upwards and closed by
// bisection to 1e-12 relative, so that the solved wave has the height asked.
double stokes_lambda(const StokesCoefficients& c, double target) {
  auto f = [&](double x) {
    const double x2 = x * x;
    return x + c.b33 * x2 * x + (c.b35 + c.b55) * x2 * x2 * x - target;
  };
  double lo = 0.0;
  double hi = target;
  for (int i = 0; i < 501 && f(hi) < 0.0; ++i) {
    lo = hi;
    hi *= 1.15;
  }
  if (f(hi) < 0.0) return hi;
  for (int i = 0; i < 200 && hi - lo > 1.0e-12 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    (f(mid) < 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

void Stokes5_Coef(double d, double T, double a, double phi, int& deep, double* coef, int& ierr) {
  ierr = 0;
  deep = 0;
  const double h = 2.0 * a / kStokesFoot;
  const double dft = d / kStokesFoot;
  const double l0 = kStokesG * T * T * 0.5 / kStokesPi;
  if (h / l0 > kStokesBreak) {
    ierr = -1;
    return;
  }
  double l = l0;
  double lnew = l0;
  double kprime = kStokesTwoPi / l;
  double lambda = 0.0;
  double c = 0.0;
  StokesCoefficients cf{};
  // The wave length is iterated until it repeats to 1e-12 (a fixed-point
  // iteration that contracts slowly in shallow water, hence the long limit).
  for (int it = 0; it < 2000; ++it) {
    double kd = 0.0;
    if (dft / l > kStokesDeep) {
      kd = kStokesKdCap;
      deep = 1;
    } else {
      kd = kStokesTwoPi * dft / l;
    }
    cf = stokes_coefficients(kd);
    lambda = stokes_lambda(cf, kStokesPi * h / l);
    kprime = kStokesTwoPi / l;
    const double l2 = lambda * lambda;
    c = std::sqrt(kStokesG * std::tanh(kprime * dft) / kprime * (1.0 + l2 * cf.c1 + l2 * l2 * cf.c2));
    lnew = c * T;
    if (std::fabs(lnew / l - 1.0) <= 1.0e-12) break;
    l = lnew;
  }
  auto r = v1(coef);
  const double k = kStokesTwoPi / lnew;
  for (int n = 1; n <= 5; ++n) {
    r(n) = n * k;
    r(5 + n) = c * n * k;
  }
  const double l2 = lambda * lambda, l3 = l2 * lambda, l4 = l2 * l2, l5 = l4 * lambda;
  r(11) = lambda / kprime;
  r(12) = (l2 * cf.b22 + l4 * cf.b24) / kprime;
  r(13) = (l3 * cf.b33 + l5 * cf.b35) / kprime;
  r(14) = l4 * cf.b44 / kprime;
  r(15) = l5 * cf.b55 / kprime;
  const double rr = c * lnew * 0.5 / kStokesPi;
  r(16) = rr * (lambda * cf.a11 + l3 * cf.a13 + l5 * cf.a15);
  r(17) = rr * (l2 * cf.a22 + l4 * cf.a24);
  r(18) = rr * (l3 * cf.a33 + l5 * cf.a35);
  r(19) = rr * l4 * cf.a44;
  r(20) = rr * l5 * cf.a55;
  r(21) = kprime;
  r(22) = phi * T * 0.5 / kStokesPi;
  r(23) = dft * kStokesFoot;
  r(24) = lnew * kStokesFoot;
}

void Stokes5_Eval(double& x, double& s, double t, double& u, double& w, double& du, double& dw,
                  double& sub, double& eta, int& wet, int deep, const double* coef, int mode) {
  u = w = du = dw = eta = 0.0;
  auto r = v1(coef);
  const double d = r(23);
  const double lm = r(24);
  double xft = x / kStokesFoot;
  double sft = s / kStokesFoot;
  const double tp = t - r(22);
  const double kp = r(21);
  bool elevation = true;
  if (mode != 1 && s < d - kStokesDeep * lm) elevation = false;
  if (elevation) {
    if (mode != 1) {
      const double dft = d / kStokesFoot;
      const double lft = lm / kStokesFoot;
      const double vert = deep == 1 ? sft - dft + kStokesDeep * lft : sft;
      for (int n = 1; n <= 5; ++n) {
        const double th = r(n) * xft - r(5 + n) * tp;
        const double ct = std::cos(th), st = std::sin(th);
        const double arg = -(kp * n * vert);
        const double ch = std::cosh(arg), sh = std::sinh(arg);
        const double g = r(15 + n);
        if (mode == 2 || mode == 5) {
          u += g * r(n) * ch * ct;
          w += kp * n * g * sh * st;
        }
        if (mode == 3 || mode == 5) {
          du += r(n) * r(5 + n) * g * ch * st;
          dw -= r(5 + n) * n * kp * g * sh * ct;
        }
      }
    }
    for (int n = 1; n <= 5; ++n) eta += r(10 + n) * std::cos(r(n) * xft - r(5 + n) * tp);
  }
  x = xft * kStokesFoot;
  s = sft * kStokesFoot;
  u *= kStokesFoot;
  w *= kStokesFoot;
  du *= kStokesFoot;
  dw *= kStokesFoot;
  eta *= kStokesFoot;
  wet = 1;
  sub = d + eta - s;
  if (sub < 0.0) {
    wet = -1;
    u = w = du = dw = 0.0;
  }
}

}  // namespace zanto
