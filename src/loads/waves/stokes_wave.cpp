// Stokes fifth-order wave: coefficients and point evaluation.
#include "loads/waves/stokes_wave.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/views.h"
#include "platform/edit.h"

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

// The two equations of the theory at wave number k (1/ft) and first-order
// parameter lambda, both as relative residuals: the height,
// lambda + B33 lambda^3 + (B35 + B55) lambda^5 = k H / 2, and the
// dispersion relation, k tanh(k d) (1 + lambda^2 C1 + lambda^4 C2) = w^2/g.
// The coefficients take k d held at its deep-water value, the tanh the
// true depth.
struct StokesProblem {
  double h;    // wave height (ft)
  double dft;  // depth (ft)
  double w2g;  // omega^2 / g (1/ft)
};

double stokes_kd(const StokesProblem& p, double k) {
  return std::min(k * p.dft, kStokesKdCap);
}

void stokes_residuals(const StokesProblem& p, double k, double lambda, double& rh, double& rd) {
  const StokesCoefficients c = stokes_coefficients(stokes_kd(p, k));
  const double l2 = lambda * lambda;
  const double half = 0.5 * k * p.h;
  rh = (lambda + c.b33 * l2 * lambda + (c.b35 + c.b55) * l2 * l2 * lambda - half) / half;
  rd = k * std::tanh(k * p.dft) * (1.0 + l2 * c.c1 + l2 * l2 * c.c2) / p.w2g - 1.0;
}

// Wave number of the linear dispersion relation k tanh(k d) = w^2/g, by
// bisection between two bounds: the deep and the shallow value are both
// below the root, and w^2 / (g tanh(k_low d)) lies above it.
double stokes_linear_k(const StokesProblem& p) {
  double lo = std::max(p.w2g, std::sqrt(p.w2g / p.dft));
  double hi = p.w2g / std::tanh(lo * p.dft);
  for (int i = 0; i < 200 && hi - lo > 1.0e-15 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    (mid * std::tanh(mid * p.dft) < p.w2g ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// Newton's method on the two equations from (k, lambda), with the Jacobian
// by central differences and steps cut so that neither unknown falls by
// more than half. True on convergence to a wave of the physical branch (the
// height still rising with lambda); k and lambda then hold the solution.
bool stokes_newton(const StokesProblem& p, double& k, double& lambda) {
  for (int it = 0; it < 60; ++it) {
    double rh = 0.0, rd = 0.0;
    stokes_residuals(p, k, lambda, rh, rd);
    if (!std::isfinite(rh) || !std::isfinite(rd)) return false;
    if (std::fabs(rh) <= 1.0e-12 && std::fabs(rd) <= 1.0e-12) {
      const StokesCoefficients c = stokes_coefficients(stokes_kd(p, k));
      const double l2 = lambda * lambda;
      return 1.0 + 3.0 * c.b33 * l2 + 5.0 * (c.b35 + c.b55) * l2 * l2 > 0.0;
    }
    const double hk = 1.0e-6 * k, hl = 1.0e-6 * lambda;
    double a1, a2, b1, b2, c1, c2, e1, e2;
    stokes_residuals(p, k + hk, lambda, a1, a2);
    stokes_residuals(p, k - hk, lambda, b1, b2);
    stokes_residuals(p, k, lambda + hl, c1, c2);
    stokes_residuals(p, k, lambda - hl, e1, e2);
    const double j11 = (a1 - b1) / (2.0 * hk), j21 = (a2 - b2) / (2.0 * hk);
    const double j12 = (c1 - e1) / (2.0 * hl), j22 = (c2 - e2) / (2.0 * hl);
    const double det = j11 * j22 - j12 * j21;
    if (!(std::fabs(det) > 0.0) || !std::isfinite(det)) return false;
    const double dk = -(j22 * rh - j12 * rd) / det;
    const double dl = -(j11 * rd - j21 * rh) / det;
    double f = 1.0;
    while (f > 1.0e-6 && (k + f * dk < 0.5 * k || lambda + f * dl < 0.5 * lambda)) f *= 0.5;
    k += f * dk;
    lambda += f * dl;
    if (!std::isfinite(k) || !std::isfinite(lambda)) return false;
  }
  return false;
}

// The wave of height p.h: Newton from the linear wave of that depth; should
// that fail, the same Newton carried up from a small height in steps. False
// when the height cannot be reached: fifth-order theory has no solution.
bool stokes_solve(const StokesProblem& p, double& k, double& lambda) {
  const double klin = stokes_linear_k(p);
  k = klin;
  lambda = 0.5 * klin * p.h;
  if (stokes_newton(p, k, lambda)) return true;
  StokesProblem q = p;
  double done = 0.0, step = p.h / 8.0;
  double kd = klin, ld = 0.0;
  for (int n = 0; n < 400 && done < p.h && step > 1.0e-4 * p.h; ++n) {
    q.h = std::min(p.h, done + step);
    double kt = kd;
    double lt = done > 0.0 ? ld * q.h / done : 0.5 * kd * q.h;
    if (stokes_newton(q, kt, lt)) {
      done = q.h, kd = kt, ld = lt;
      step *= 1.5;
    } else {
      step *= 0.5;
    }
  }
  if (done < p.h) return false;
  k = kd;
  lambda = ld;
  return true;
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
  // The wave length and the first-order parameter solve the height and the
  // dispersion equations together. A search from the deep-water length in
  // intermediate and shallow water leaves the region where the height
  // equation has a root; Newton's method from the linear wave of this depth
  // stays in it wherever the theory has a solution.
  const double w = kStokesTwoPi / T;
  const StokesProblem p{h, dft, w * w / kStokesG};
  double k = 0.0, lambda = 0.0;
  if (h > 0.0) {
    if (!stokes_solve(p, k, lambda)) {
      ierr = -2;
      return;
    }
  } else {
    k = stokes_linear_k(p);
  }
  const double lnew = kStokesTwoPi / k;
  if (dft / l0 > kStokesDeep || dft / lnew > kStokesDeep) deep = 1;
  const StokesCoefficients cf = stokes_coefficients(stokes_kd(p, k));
  const double kprime = k;
  const double c = w / k;
  double rec[24];
  auto r = v1(rec);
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
  // A record with a value that is not a number would load the structure
  // with it: refused like a wave without solution.
  for (double x : rec) {
    if (!std::isfinite(x)) {
      deep = 0;
      ierr = -2;
      return;
    }
  }
  for (int i = 0; i < 24; ++i) coef[i] = rec[i];
}

std::string Stokes5_NoSolution(double d, double T, double a) {
  return Edit("No Stokes 5th order solution for H =")
      .f(2.0 * a, 10, 3)
      .a(" m, T =")
      .f(T, 9, 3)
      .a(" s, depth =")
      .f(d, 10, 3)
      .a(" m")
      .str();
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
