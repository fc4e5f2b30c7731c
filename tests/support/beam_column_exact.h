// The exact solution of the beam-column equation EI v'''' + P v'' = q0 + q1 x
// on 0..L (P compression positive) for given end values and slopes: the
// reference against which the stability functions, the element matrices
// and the fixed-end loads of the classic beam are checked.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zanto {

// Solves a small dense system A x = b (row-major n x n) by Gaussian
// elimination with partial pivoting.
inline std::vector<double> solve_dense(std::vector<double> a, std::vector<double> b) {
  const int n = int(b.size());
  for (int c = 0; c < n; ++c) {
    int piv = c;
    for (int r = c + 1; r < n; ++r)
      if (std::abs(a[r * n + c]) > std::abs(a[piv * n + c])) piv = r;
    for (int k = 0; k < n; ++k) std::swap(a[c * n + k], a[piv * n + k]);
    std::swap(b[c], b[piv]);
    for (int r = c + 1; r < n; ++r) {
      const double f = a[r * n + c] / a[c * n + c];
      for (int k = c; k < n; ++k) a[r * n + k] -= f * a[c * n + k];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(n);
  for (int r = n - 1; r >= 0; --r) {
    double s = b[r];
    for (int k = r + 1; k < n; ++k) s -= a[r * n + k] * x[k];
    x[r] = s / a[r * n + r];
  }
  return x;
}

class BeamColumn {
 public:
  BeamColumn(double ei, double p, double el, double q0 = 0.0, double q1 = 0.0)
      : ei_(ei), p_(p), el_(el), q0_(q0), q1_(q1), mu_(std::sqrt(std::abs(p) / ei)) {}

  // Fits the solution to the end values v1, v2 and slopes t1, t2.
  BeamColumn& solve(double v1, double t1, double v2, double t2) {
    std::vector<double> a(16),
        b = {v1 - part(0, 0.0), t1 - part(1, 0.0), v2 - part(0, el_), t2 - part(1, el_)};
    for (int i = 0; i < 4; ++i) {
      a[i] = hom(i, 0, 0.0);
      a[4 + i] = hom(i, 1, 0.0);
      a[8 + i] = hom(i, 0, el_);
      a[12 + i] = hom(i, 1, el_);
    }
    c_ = solve_dense(a, b);
    return *this;
  }
  // n-th derivative of v at x.
  double deriv(int n, double x) const {
    double s = part(n, x);
    for (int i = 0; i < 4; ++i) s += c_[i] * hom(i, n, x);
    return s;
  }
  // Actions of the nodes on the element: force and moment at each end.
  double f1() const { return ei_ * deriv(3, 0.0) + p_ * deriv(1, 0.0); }
  double m1() const { return -ei_ * deriv(2, 0.0); }
  double f2() const { return -(ei_ * deriv(3, el_) + p_ * deriv(1, el_)); }
  double m2() const { return ei_ * deriv(2, el_); }
  std::array<double, 4> actions() const { return {f1(), m1(), f2(), m2()}; }

 private:
  // n-th derivative of the i-th homogeneous solution: 1, x, then x^2, x^3
  // (P = 0), cos, sin (compression) or cosh, sinh (tension) of mu x.
  double hom(int i, int n, double x) const {
    if (i == 0) return n == 0 ? 1.0 : 0.0;
    if (i == 1) return n == 0 ? x : (n == 1 ? 1.0 : 0.0);
    if (p_ == 0.0) {
      double f = 1.0;
      for (int k = 0; k < n; ++k) f *= (i - k);
      return i - n < 0 ? 0.0 : f * std::pow(x, i - n);
    }
    const double z = mu_ * x, mn = std::pow(mu_, n);
    if (p_ > 0.0) {
      const double ph = n * std::numbers::pi / 2.0;
      return mn * (i == 2 ? std::cos(z + ph) : std::sin(z + ph));
    }
    if (i == 2) return mn * ((n % 2 == 0) ? std::cosh(z) : std::sinh(z));
    return mn * ((n % 2 == 0) ? std::sinh(z) : std::cosh(z));
  }
  // n-th derivative of the particular solution for the load q0 + q1 x.
  double part(int n, double x) const {
    if (p_ == 0.0) {
      const double a = q0_ / (24.0 * ei_), b = q1_ / (120.0 * ei_);
      const double t4[4] = {std::pow(x, 4), 4 * std::pow(x, 3), 12 * x * x, 24 * x};
      const double t5[4] = {std::pow(x, 5), 5 * std::pow(x, 4), 20 * std::pow(x, 3), 60 * x * x};
      return a * t4[n] + b * t5[n];
    }
    const double a = q0_ / (2.0 * p_), b = q1_ / (6.0 * p_);
    const double t2[4] = {x * x, 2 * x, 2, 0}, t3[4] = {x * x * x, 3 * x * x, 6 * x, 6};
    return a * t2[n] + b * t3[n];
  }

  double ei_, p_, el_, q0_, q1_, mu_;
  std::vector<double> c_ = std::vector<double>(4, 0.0);
};

}  // namespace zanto
