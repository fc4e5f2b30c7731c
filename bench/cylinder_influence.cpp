// Point-load responses of a thin cylindrical shell by harmonics round the
// circumference (see cylinder_influence.h).
#include "cylinder_influence.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace zanto::bench {

namespace {

using Real = long double;
using Complex = std::complex<Real>;
using Poly = std::vector<Real>;  // coefficient i multiplies mu^i, mu = lambda^2

constexpr Real kPi = std::numbers::pi_v<Real>;

Poly times(const Poly& a, const Poly& b) {
  Poly r(a.size() + b.size() - 1, 0.0L);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
  return r;
}

Poly plus(const Poly& a, const Poly& b, Real sb = 1.0L) {
  Poly r(std::max(a.size(), b.size()), 0.0L);
  for (std::size_t i = 0; i < a.size(); ++i) r[i] += a[i];
  for (std::size_t i = 0; i < b.size(); ++i) r[i] += sb * b[i];
  return r;
}

Complex at(const Poly& p, Complex z) {
  Complex r = 0.0L;
  for (std::size_t i = p.size(); i-- > 0;) r = r * z + p[i];
  return r;
}

Poly derivative(const Poly& p) {
  Poly r(p.size() > 1 ? p.size() - 1 : 1, 0.0L);
  for (std::size_t i = 1; i < p.size(); ++i) r[i - 1] = static_cast<Real>(i) * p[i];
  return r;
}

// All roots of p (degree >= 1, leading coefficient non-zero) by the
// Durand-Kerner iteration, polished by Newton steps.
std::vector<Complex> roots(const Poly& p) {
  const int deg = static_cast<int>(p.size()) - 1;
  std::vector<Complex> z(static_cast<std::size_t>(deg));
  const Real radius = std::pow(std::abs(p[0] / p[static_cast<std::size_t>(deg)]), 1.0L / deg);
  const Complex seed(0.4L, 0.9L);
  for (int i = 0; i < deg; ++i) z[static_cast<std::size_t>(i)] = radius * std::pow(seed, i);
  for (int iteration = 0; iteration < 2000; ++iteration) {
    Real change = 0.0L;
    for (std::size_t i = 0; i < z.size(); ++i) {
      Complex den = 1.0L;
      for (std::size_t j = 0; j < z.size(); ++j)
        if (j != i) den *= z[i] - z[j];
      const Complex step = at(p, z[i]) / p.back() / den;
      z[i] -= step;
      change = std::max(change, std::abs(step) / std::max(std::abs(z[i]), radius * 1e-6L));
    }
    if (change < 1e-17L) break;
  }
  const Poly dp = derivative(p);
  for (auto& r : z)
    for (int k = 0; k < 4; ++k) {
      const Complex d = at(dp, r);
      if (std::abs(d) == 0.0L) break;
      r -= at(p, r) / d;
    }
  return z;
}

// The harmonic's operator K(lambda, n) as polynomials in mu: K11, K22, K33
// and K23 are polynomials, K12 = lambda g n and K13 = lambda p13(mu) carry
// one factor lambda (their products come in pairs). Donnell's operator, or
// Fluegge's with the terms of order k that make n = 1 at lambda = 0 a
// rigid translation.
struct Operator {
  Poly k11, k22, k33, p13, k23;
  Real k12;  // K12 = lambda k12
};

Operator shell_operator(const CylinderShell& shell, int n) {
  const Real nu = shell.nu, h = (1.0L - nu) / 2.0L, g = (1.0L + nu) / 2.0L;
  const Real k = 1.0L / (12.0L * static_cast<Real>(shell.r_over_t) * shell.r_over_t);
  const Real f = shell.theory == ShellTheory::flugge ? 1.0L : 0.0L;
  const Real m = n, m2 = m * m;
  Operator op;
  op.k11 = {h * (1.0L + f * k) * m2, 1.0L};
  op.k22 = {m2, h * (1.0L + 3.0L * f * k)};
  op.k33 = {1.0L + k * m2 * m2 - f * k * (2.0L * m2 - 1.0L), 2.0L * k * m2, k};
  op.p13 = {nu - f * k * h * m2, f * k};
  op.k23 = {m, f * k * (3.0L - nu) / 2.0L * m};
  op.k12 = g * m;
  return op;
}

// Determinant and the cofactor of the pair, both polynomials in mu.
void determinant_and_cofactor(const Operator& op, Pair pair, Poly& det, Poly& num) {
  const Poly mu = {0.0L, 1.0L};
  const Poly k12k13 = times(Poly{op.k12}, op.p13);  // K12 K13 / mu
  det = times(times(op.k11, op.k22), op.k33);
  det = plus(det, times(mu, times(Poly{2.0L}, times(k12k13, op.k23))));
  det = plus(det, times(op.k11, times(op.k23, op.k23)), -1.0L);
  det = plus(det, times(op.k22, times(mu, times(op.p13, op.p13))), -1.0L);
  det = plus(det, times(op.k33, times(mu, Poly{op.k12 * op.k12})), -1.0L);
  switch (pair) {
    case Pair::ww:
      num = plus(times(op.k11, op.k22), times(mu, Poly{op.k12 * op.k12}), -1.0L);
      break;
    case Pair::vv:
      num = plus(times(op.k11, op.k33), times(mu, times(op.p13, op.p13)), -1.0L);
      break;
    case Pair::vw:
      num = plus(times(op.k11, op.k23), times(mu, k12k13), -1.0L);
      for (auto& c : num) c = -c;
      break;
  }
}

}  // namespace

double HarmonicResponse::value(double x) const {
  std::complex<double> s = 0.0;
  for (std::size_t i = 0; i < decay.size(); ++i) s += weight[i] * std::exp(-decay[i] * x);
  return s.real();
}

HarmonicResponse long_harmonic(const CylinderShell& shell, int n, Pair pair) {
  Poly det, num;
  determinant_and_cofactor(shell_operator(shell, n), pair, det, num);
  while (det.size() > 1 && det.back() == 0.0L) det.pop_back();
  // Roots at mu = 0: the polar part there is the beam (or torsion) action.
  Real scale = 0.0L;
  for (Real c : det) scale = std::max(scale, std::abs(c));
  std::size_t zeros = 0;
  while (zeros + 1 < det.size() && std::abs(det[zeros]) < 1e-14L * scale) ++zeros;
  const Poly reduced(det.begin() + static_cast<std::ptrdiff_t>(zeros), det.end());
  HarmonicResponse out;
  if (reduced.size() < 2) return out;
  const Poly dr = derivative(reduced);
  for (const Complex& mu : roots(reduced)) {
    const Complex residue =
        at(num, mu) / (std::pow(mu, static_cast<int>(zeros)) * at(dr, mu));
    Complex a = std::sqrt(-mu);
    if (a.real() < 0.0L) a = -a;
    const Complex w = residue * kPi / (2.0L * a);
    out.decay.emplace_back(static_cast<double>(a.real()), static_cast<double>(a.imag()));
    out.weight.emplace_back(static_cast<double>(w.real()), static_cast<double>(w.imag()));
  }
  return out;
}

double inverse_operator(const CylinderShell& shell, int n, Pair pair, double lambda) {
  Poly det, num;
  determinant_and_cofactor(shell_operator(shell, n), pair, det, num);
  const Complex mu = static_cast<Real>(lambda) * lambda;
  return static_cast<double>((at(num, mu) / at(det, mu)).real());
}

namespace {

// Fourier weight of harmonic n: 1 for n = 0, 2 otherwise; the angular
// patch's factor sin(n b) / (n b).
double harmonic_weight(int n) { return n == 0 ? 1.0 : 2.0; }
double patch_factor(int n, double patch) {
  return (patch > 0.0 && n > 0) ? std::sin(n * patch) / (n * patch) : 1.0;
}

}  // namespace

LongCylinder::LongCylinder(const CylinderShell& shell, int nmax) : shell_(shell) {
  for (int n = 0; n <= nmax; ++n) {
    ww_.push_back(long_harmonic(shell, n, Pair::ww));
    vw_.push_back(long_harmonic(shell, n, Pair::vw));
    vv_.push_back(long_harmonic(shell, n, Pair::vv));
  }
}

PointResponse LongCylinder::response(double x, double phi, double patch) const {
  const CylinderShell& shell = shell_;
  const double xi = std::abs(x);
  double a = 0.0, b = 0.0, q = 0.0;
  for (int n = 0; n < static_cast<int>(ww_.size()); ++n) {
    const auto u = static_cast<std::size_t>(n);
    const double e = harmonic_weight(n);
    a += e * std::cos(n * phi) * ww_[u].value(xi);
    if (n > 0) b += e * std::sin(n * phi) * vw_[u].value(xi);
    q += e * std::cos(n * phi) * patch_factor(n, patch) * vv_[u].value(xi);
  }
  // (1 - nu^2) / (2 pi) from the load's Fourier series and the operator's
  // scaling, 1 / pi from the axial transform, R / T from E T to E R.
  const double pi = std::numbers::pi;
  const double c = (1.0 - shell.nu * shell.nu) / (2.0 * pi * pi) * shell.r_over_t;
  return {a * c, b * c, q * c};
}

PointResponse finite_cylinder_response(const CylinderShell& shell, double half_length, double x,
                                       double phi, int nmax, int mmax, double patch) {
  const double pi = std::numbers::pi;
  const double length = 2.0 * half_length, s = std::abs(x) + half_length;
  double a = 0.0, b = 0.0, q = 0.0;
  for (int n = 0; n <= nmax; ++n) {
    double ww = 0.0, vw = 0.0, vv = 0.0;
    for (int m = 1; m <= mmax; m += 2) {
      const double lambda = m * pi / length;
      const double shape = (2.0 / length) * std::sin(m * pi / 2.0) * std::sin(lambda * s);
      ww += shape * inverse_operator(shell, n, Pair::ww, lambda);
      if (n > 0) vw += shape * inverse_operator(shell, n, Pair::vw, lambda);
      vv += shape * inverse_operator(shell, n, Pair::vv, lambda);
    }
    const double e = harmonic_weight(n);
    a += e * std::cos(n * phi) * ww;
    b += e * std::sin(n * phi) * vw;
    q += e * std::cos(n * phi) * patch_factor(n, patch) * vv;
  }
  const double c = (1.0 - shell.nu * shell.nu) / (2.0 * pi) * shell.r_over_t;
  return {a * c, b * c, q * c};
}

}  // namespace zanto::bench
