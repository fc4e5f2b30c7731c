// Large-displacement stiffness kernels of the classic beam element (see
// large_displacement_kernels.h).
//
// Every integral is evaluated in closed form. The integrands are products of
// up to four slope basis functions (p3 = 1), so each one is fixed by the
// counts n1 and n2 of p1 and p2 among its factors:
//   cubic        integral of (3x^2)^n1 (2x)^n2             = 3^n1 2^n2 / (2 n1 + n2 + 1)
//   compression  (-k)^n1 k^n2 integral of sin^n1(kx) cos^n2(kx), through the
//                sines and cosines of k, 2k, 3k and 4k
//   tension      k^n1 (-k)^n2 integral of e^((n1 - n2) k x)
// The y-z terms of the analytic kernels take the mixed parameter
// k3 = sqrt(ky kz) for both planes.
#include "elements/beam/classic/large_displacement_kernels.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/process_records.h"
#include "base/views.h"
#include "elements/beam/classic/stability_functions.h"

namespace zanto {

namespace {

using std::int32_t;

// Smallest determinant of the internal-mode stiffness.
constexpr double kTinyDeterminant = 1e-10;

// Integrals of p1^n1 p2^n2 (n1 + n2 <= 4) of one slope basis.
struct BasisIntegrals {
  double v[5][5] = {};
  // The coefficients of the terms, once and twice the integral as the
  // kernel keeps them (set by finish()).
  double once[5][5] = {};
  double twice[5][5] = {};

  // The coefficient of a term: MULT (1 or 2) times the integral.
  double coef(int n1, int n2, int mult) const {
    return mult == 1 ? once[n1][n2] : twice[n1][n2];
  }
  // Fills the coefficient tables from the integrals; the cubic kernel keeps
  // some of its coefficients in single precision.
  void finish(bool single_precision);
};

// The cubic kernel's coefficients that are single-precision constants.
double cubic_constant(double exact) {
  struct Kept {
    double exact;
    double kept;
  };
  static const Kept table[] = {{9.0 / 5.0, sp(1.8)},      {12.0 / 5.0, sp(2.4)},
                               {16.0 / 5.0, sp(3.2)},     {18.0 / 5.0, sp(3.6)},
                               {24.0 / 5.0, sp(4.8)},     {27.0 / 7.0, sp(3.857143)},
                               {4.0 / 3.0, sp(1.3333333)}};
  for (const Kept& t : table) {
    if (std::abs(exact - t.exact) < 1e-12) return t.kept;
  }
  return exact;
}

void BasisIntegrals::finish(bool single_precision) {
  for (int n1 = 0; n1 <= 4; ++n1) {
    for (int n2 = 0; n1 + n2 <= 4; ++n2) {
      const double x1 = v[n1][n2];
      const double x2 = 2 * v[n1][n2];
      once[n1][n2] = single_precision ? cubic_constant(x1) : x1;
      twice[n1][n2] = single_precision ? cubic_constant(x2) : x2;
    }
  }
}

// The cubic basis does not depend on the element: made once.
const BasisIntegrals& cubic_basis() {
  static const BasisIntegrals basis = [] {
    BasisIntegrals b;
    for (int n1 = 0; n1 <= 4; ++n1) {
      for (int n2 = 0; n1 + n2 <= 4; ++n2) {
        b.v[n1][n2] = std::pow(3.0, n1) * std::pow(2.0, n2) / double(2 * n1 + n2 + 1);
      }
    }
    b.finish(true);
    return b;
  }();
  return basis;
}

BasisIntegrals trig_basis(double kappa) {
  // cj = integral of cos(j kappa x), sj = integral of sin(j kappa x).
  double cj[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
  double sj[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  for (int j = 1; j <= 4; ++j) {
    const double t = j * kappa;
    if (t == 0.0) {
      cj[j] = 1.0;
      sj[j] = 0.0;
    } else {
      const double h = std::sin(0.5 * t);
      cj[j] = std::sin(t) / t;
      sj[j] = 2.0 * h * h / t;
    }
  }
  // Integrals of sin^m cos^n by power reduction.
  double m[5][5] = {};
  m[0][0] = 1.0;
  m[1][0] = sj[1];
  m[0][1] = cj[1];
  m[2][0] = (1.0 - cj[2]) / 2.0;
  m[0][2] = (1.0 + cj[2]) / 2.0;
  m[1][1] = sj[2] / 2.0;
  m[3][0] = (3.0 * sj[1] - sj[3]) / 4.0;
  m[0][3] = (3.0 * cj[1] + cj[3]) / 4.0;
  m[2][1] = (cj[1] - cj[3]) / 4.0;
  m[1][2] = (sj[1] + sj[3]) / 4.0;
  m[4][0] = (3.0 - 4.0 * cj[2] + cj[4]) / 8.0;
  m[0][4] = (3.0 + 4.0 * cj[2] + cj[4]) / 8.0;
  m[3][1] = (2.0 * sj[2] - sj[4]) / 8.0;
  m[1][3] = (2.0 * sj[2] + sj[4]) / 8.0;
  m[2][2] = (1.0 - cj[4]) / 8.0;
  BasisIntegrals b;
  for (int n1 = 0; n1 <= 4; ++n1) {
    for (int n2 = 0; n1 + n2 <= 4; ++n2) {
      b.v[n1][n2] = std::pow(-kappa, n1) * std::pow(kappa, n2) * m[n1][n2];
    }
  }
  b.finish(false);
  return b;
}

// Integral of e^(lambda x) over 0..1.
double exp_integral(double lambda) {
  if (lambda == 0.0) return 1.0;
  return std::expm1(lambda) / lambda;
}

BasisIntegrals exp_basis(double kappa) {
  BasisIntegrals b;
  for (int n1 = 0; n1 <= 4; ++n1) {
    for (int n2 = 0; n1 + n2 <= 4; ++n2) {
      b.v[n1][n2] = std::pow(kappa, n1) * std::pow(-kappa, n2) * exp_integral((n1 - n2) * kappa);
    }
  }
  b.finish(false);
  return b;
}

// Counts of p1 and p2 among the (0-based) basis indexes given.
void counts(std::initializer_list<int> idx, int& n1, int& n2) {
  n1 = 0;
  n2 = 0;
  for (int i : idx) {
    if (i == 0) ++n1;
    if (i == 1) ++n2;
  }
}

// G(3) := SCALE * integral of v' p_k, v' = sum of A(i) p_i.
void coupling_vector(const BasisIntegrals& bi, double scale, const double* a, double* g) {
  for (int k = 0; k < 3; ++k) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
      int n1, n2;
      counts({i, k}, n1, n2);
      sum += bi.coef(n1, n2, 1) * a[i];
    }
    g[k] = scale * sum;
  }
}

// The coefficients of S(3 x 3) := SCALE * integral of v' w' p_k p_l for
// the upper triangle (k <= l; the integrand is symmetric in k and l): for
// each i the term of a(i) b(i), then for each j > i half the coefficient of
// a(i) b(j) + a(j) b(i).
struct QuadraticCoefficients {
  double diag[3][3][3] = {};     // [k][l][i]
  double half[3][3][3][3] = {};  // [k][l][i][j], j > i
};

QuadraticCoefficients quadratic_coefficients(const BasisIntegrals& bi) {
  QuadraticCoefficients q;
  for (int l = 0; l < 3; ++l) {
    for (int k = 0; k <= l; ++k) {
      int n1, n2;
      for (int i = 0; i < 3; ++i) {
        counts({i, i, k, l}, n1, n2);
        q.diag[k][l][i] = bi.coef(n1, n2, 1);
        for (int j = i + 1; j < 3; ++j) {
          counts({i, j, k, l}, n1, n2);
          q.half[k][l][i][j] = bi.coef(n1, n2, 2) * 0.5;
        }
      }
    }
  }
  return q;
}

void quadratic_matrix(const QuadraticCoefficients& q, double scale, const double* a,
                      const double* b, double* s) {
  for (int l = 0; l < 3; ++l) {
    for (int k = 0; k <= l; ++k) {
      const double* d = q.diag[k][l];
      const double(*h)[3] = q.half[k][l];
      double sum = 0.0;
      sum += d[0] * a[0] * b[0];
      sum += h[0][1] * (a[0] * b[1] + a[1] * b[0]);
      sum += h[0][2] * (a[0] * b[2] + a[2] * b[0]);
      sum += d[1] * a[1] * b[1];
      sum += h[1][2] * (a[1] * b[2] + a[2] * b[1]);
      sum += d[2] * a[2] * b[2];
      s[k + 3 * l] = scale * sum;
      s[l + 3 * k] = s[k + 3 * l];
    }
  }
}

// S(3 x 3) := SCALE * integral of v' w' p_k p_l.
void quadratic_matrix(const BasisIntegrals& bi, double scale, const double* a, const double* b,
                      double* s) {
  quadratic_matrix(quadratic_coefficients(bi), scale, a, b, s);
}

// The terms of T(2 x 3) := SCALE * integral of v' p_k q_j for modes that
// lie in the span of the basis, q_j = sum of Q(j,m) p_m (Q 2 x 3, column by
// column): for each (j, k) the coefficients of a(i) in the order of i, then
// m, leaving out the modes' zero entries.
struct ModeCouplingTerms {
  int count[2][3] = {};
  int index[2][3][9] = {};
  double coef[2][3][9] = {};
};

ModeCouplingTerms mode_coupling_terms(const BasisIntegrals& bi, const double* q) {
  ModeCouplingTerms t;
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 2; ++j) {
      int& n = t.count[j][k];
      for (int i = 0; i < 3; ++i) {
        for (int m = 0; m < 3; ++m) {
          const double qjm = q[j + 2 * m];
          if (qjm == 0.0) continue;
          int n1, n2;
          counts({i, k, m}, n1, n2);
          t.index[j][k][n] = i;
          t.coef[j][k][n] = bi.coef(n1, n2, 1) * qjm;
          ++n;
        }
      }
    }
  }
  return t;
}

void mode_couplings_in_span(const ModeCouplingTerms& terms, double scale, const double* a,
                            double* t) {
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 2; ++j) {
      double sum = 0.0;
      for (int n = 0; n < terms.count[j][k]; ++n) {
        sum += terms.coef[j][k][n] * a[terms.index[j][k][n]];
      }
      t[j + 2 * k] = scale * sum;
    }
  }
}

void mode_couplings_in_span(const BasisIntegrals& bi, double scale, const double* a,
                            const double* q, double* t) {
  mode_couplings_in_span(mode_coupling_terms(bi, q), scale, a, t);
}

// Z(M x N) := X(M x K) Y(K x N), as BCMMUL, with the sizes known to the
// compiler (the kernels multiply only a few small shapes).
template <int M, int N, int K>
void fixed_mmul(const double* x, const double* y, double* z) {
  for (int j = 0; j < N; ++j) {
    for (int i = 0; i < M; ++i) {
      double sum = 0.0;
      for (int p = 0; p < K; ++p) sum += x[i + p * M] * y[p + j * K];
      z[i + j * M] = sum;
    }
  }
}

// H(2 x 2) := the inverse of C * M (M symmetric, given by its three
// entries), determinant floored.
void invert_mode_stiffness(double c, double m11, double m12, double m22, double* h) {
  const double k11 = c * m11;
  const double k12 = c * m12;
  const double k22 = c * m22;
  double det = k11 * k22 - k12 * k12;
  if (std::abs(det) < kTinyDeterminant) det = kTinyDeterminant;
  h[0] = k22 / det;
  h[1] = -k12 / det;
  h[2] = -k12 / det;
  h[3] = k11 / det;
}

// S(3 x 3) -= T1^T H T2.
void condense(const double* t1, const double* h, const double* t2, double* s) {
  double ht2[6];
  fixed_mmul<2, 3, 2>(h, t2, ht2);
  double t1t[6];
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 3; ++k) t1t[k + 3 * j] = t1[j + 2 * k];
  double corr[9];
  fixed_mmul<3, 3, 2>(t1t, ht2, corr);
  for (int i = 0; i < 9; ++i) s[i] -= corr[i];
}

// 4 x 3 transpose of a 3 x 4 matrix.
void transpose34(const double* b, double* bt) {
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 3; ++i) bt[j + 4 * i] = b[i + 3 * j];
}

// K from the coupling vectors and the condensed quadratic matrices.
void assemble_kernel(const double* gy, const double* gz, const double* syy, const double* syz,
                     const double* szz, const double* by, const double* bz, double* k) {
  double gmy[6], gmz[6];
  for (int j = 0; j < 3; ++j) {
    gmy[2 * j] = -gy[j];
    gmy[2 * j + 1] = gy[j];
    gmz[2 * j] = -gz[j];
    gmz[2 * j + 1] = gz[j];
  }
  double gby[8], gbz[8];
  fixed_mmul<2, 4, 3>(gmy, by, gby);
  fixed_mmul<2, 4, 3>(gmz, bz, gbz);
  double byt[12], bzt[12], tmp[12];
  transpose34(by, byt);
  transpose34(bz, bzt);
  double kyy[16], kyz[16], kzz[16];
  fixed_mmul<4, 3, 3>(byt, syy, tmp);
  fixed_mmul<4, 4, 3>(tmp, by, kyy);
  fixed_mmul<4, 3, 3>(byt, syz, tmp);
  fixed_mmul<4, 4, 3>(tmp, bz, kyz);
  fixed_mmul<4, 3, 3>(bzt, szz, tmp);
  fixed_mmul<4, 4, 3>(tmp, bz, kzz);
  BCASSM(gby, kyy, gbz, kyz, kzz, k);
}

// Axial stiffness c = E A / L.
double axial_stiffness(const double* r, const double* s) { return r[3] * s[0] / r[0]; }

// Internal-mode stiffness entries (without c) of the tension kernel's modes
// q1 = mu e^(mu x) - (e^mu - 1), q2 = -mu e^(-mu x) - (e^(-mu) - 1).
void exp_mode_matrix(double mu, double& m11, double& m12, double& m22) {
  const double ep = std::exp(mu);
  const double em = std::exp(-mu);
  m11 = (mu / 2.0 - 1.0) * ep * ep + 2.0 * ep - mu / 2.0 - 1.0;
  m12 = ep + em - 2.0 - mu * mu;
  m22 = 2.0 * em - (mu / 2.0 + 1.0) * em * em + mu / 2.0 - 1.0;
}

// T(2 x 3) := SCALE * integral of v' p_k q_j, the basis with parameter
// KAPPA, the modes of the tension kernel with parameter MU.
void exp_mode_couplings(double kappa, double mu, double scale, const double* a, double* t) {
  const double c1 = std::expm1(mu);   // e^mu - 1
  const double c2 = std::expm1(-mu);  // e^(-mu) - 1
  for (int k = 0; k < 3; ++k) {
    double s1 = 0.0;
    double s2 = 0.0;
    for (int i = 0; i < 3; ++i) {
      int n1, n2;
      counts({i, k}, n1, n2);
      const double f = std::pow(kappa, n1) * std::pow(-kappa, n2) * a[i];
      const double lambda = (n1 - n2) * kappa;
      s1 += f * (mu * exp_integral(lambda + mu) - c1 * exp_integral(lambda));
      s2 += f * (-mu * exp_integral(lambda - mu) - c2 * exp_integral(lambda));
    }
    t[2 * k] = scale * s1;
    t[2 * k + 1] = scale * s2;
  }
}

}  // namespace

void BCMMUL(int32_t m, int32_t n, int32_t k, const double* x, const double* y, double* z) {
  for (int32_t j = 0; j < n; ++j) {
    for (int32_t i = 0; i < m; ++i) {
      double sum = 0.0;
      for (int32_t p = 0; p < k; ++p) sum += x[i + p * m] * y[p + j * k];
      z[i + j * m] = sum;
    }
  }
}

void BCASSM(const double* gy, const double* kyy, const double* gz, const double* kyz,
            const double* kzz, double* k) {
  static const int ydof[4] = {2, 6, 8, 12};
  static const int zdof[4] = {3, 5, 9, 11};
  M1<double> kk = m1(k, 12);
  for (int i = 0; i < 144; ++i) k[i] = 0.0;
  // Places a value at the upper-triangle position of the pair (p, q).
  auto put = [&](int p, int q, double v) { kk(std::min(p, q), std::max(p, q)) = v; };
  for (int j = 0; j < 4; ++j) {
    put(1, ydof[j], gy[2 * j]);
    put(7, ydof[j], gy[2 * j + 1]);
    put(1, zdof[j], gz[2 * j]);
    put(7, zdof[j], gz[2 * j + 1]);
  }
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      if (ydof[i] <= ydof[j]) put(ydof[i], ydof[j], kyy[i + 4 * j]);
      if (zdof[i] <= zdof[j]) put(zdof[i], zdof[j], kzz[i + 4 * j]);
      put(ydof[i], zdof[j], kyz[i + 4 * j]);
    }
  }
  for (int j = 1; j <= 12; ++j)
    for (int i = j + 1; i <= 12; ++i) kk(i, j) = kk(j, i);
}

void BCLPOL(const double* r, const double* s, const double* /*m*/, const double* /*f*/,
            const double* a, const double* b, const double* by, const double* bz,
            const double* /*d*/, double* k) {
  const double el = r[0];
  const double c = axial_stiffness(r, s);
  const BasisIntegrals& bi = cubic_basis();
  // Internal modes 3x^2 - 1 = p1 - p3 and 2x - 1 = p2 - p3; the inverse of
  // their stiffness c [[0.8, 0.5], [0.5, 1/3]]. The coefficients of the
  // cubic basis are the same for every element: made once.
  static const QuadraticCoefficients quadratic = quadratic_coefficients(bi);
  static const ModeCouplingTerms modes = [&bi] {
    const double q[6] = {1.0, 0.0, 0.0, 1.0, -1.0, -1.0};
    return mode_coupling_terms(bi, q);
  }();
  double gy[3], gz[3], syy[9], syz[9], szz[9];
  coupling_vector(bi, c / el, a, gy);
  coupling_vector(bi, c / el, b, gz);
  quadratic_matrix(quadratic, c / (el * el), a, a, syy);
  quadratic_matrix(quadratic, c / (el * el), a, b, syz);
  quadratic_matrix(quadratic, c / (el * el), b, b, szz);
  double ty[6], tz[6];
  mode_couplings_in_span(modes, c / el, a, ty);
  mode_couplings_in_span(modes, c / el, b, tz);
  const double h[4] = {20.0 / c, -30.0 / c, -30.0 / c, 48.0 / c};
  condense(ty, h, ty, syy);
  condense(ty, h, tz, syz);
  condense(tz, h, tz, szz);
  assemble_kernel(gy, gz, syy, syz, szz, by, bz, k);
}

void BCLCPV(double c, double el, double kappa, const double* a, double* g) {
  coupling_vector(trig_basis(kappa), c / el, a, g);
}

void BCLQUA(double c, double el, double kappa, const double* a, const double* b, double* s) {
  quadratic_matrix(trig_basis(kappa), c / (el * el), a, b, s);
}

void BCLINT(double c, double el, double kappa, const double* a, double* t) {
  // q1 = p1 + (1 - cos kappa) p3, q2 = p2 - sin kappa p3.
  const double q[6] = {1.0, 0.0, 0.0, 1.0, 1.0 - std::cos(kappa), -std::sin(kappa)};
  mode_couplings_in_span(trig_basis(kappa), c / el, a, q, t);
}

void BCLINV(double c, double kappa, double* h) {
  const double s1 = std::sin(kappa);
  const double c1 = std::cos(kappa);
  const double s2 = std::sin(2.0 * kappa);
  const double c2 = std::cos(2.0 * kappa);
  const double m11 = kappa * kappa / 2.0 - kappa / 4.0 * s2 - (1.0 - c1) * (1.0 - c1);
  const double m12 = kappa / 4.0 * (c2 - 1.0) + s1 - s2 / 2.0;
  const double m22 = kappa * kappa / 2.0 + kappa / 4.0 * s2 - s1 * s1;
  invert_mode_stiffness(c, m11, m12, m22, h);
}

void BCLCMP(const double* r, const double* s, const double* /*m*/, const double* f, const double* a,
            const double* b, const double* by, const double* bz, const double* /*d*/, double* k) {
  const double el = r[0];
  const double c = axial_stiffness(r, s);
  const double n = f[0];
  const double pi = sp(3.1415927);
  const double ky = pi * std::sqrt(compression_shape_force(n, r[2]) / r[2]);
  const double kz = pi * std::sqrt(compression_shape_force(n, r[1]) / r[1]);
  const double k3 = std::sqrt(ky * kz);
  double gy[3], gz[3], syy[9], syz[9], szz[9];
  BCLCPV(c, el, ky, a, gy);
  BCLCPV(c, el, kz, b, gz);
  BCLQUA(c, el, ky, a, a, syy);
  BCLQUA(c, el, k3, a, b, syz);
  BCLQUA(c, el, kz, b, b, szz);
  double ty[6], tz[6];
  BCLINT(c, el, ky, a, ty);
  BCLINT(c, el, kz, b, tz);
  double hyy[4], hyz[4], hzz[4];
  BCLINV(c, ky, hyy);
  BCLINV(c, k3, hyz);
  BCLINV(c, kz, hzz);
  condense(ty, hyy, ty, syy);
  condense(ty, hyz, tz, syz);
  condense(tz, hzz, tz, szz);
  assemble_kernel(gy, gz, syy, syz, szz, by, bz, k);
}

void BCLTEN(const double* r, const double* s, const double* /*m*/, const double* f, const double* a,
            const double* b, const double* by, const double* bz, const double* /*d*/, double* k) {
  const double el = r[0];
  const double c = axial_stiffness(r, s);
  const double n = f[0];
  // Parameter of one plane: the axial force at least a hundredth of the
  // Euler load in magnitude, the ratio at most 250.
  auto parameter = [n](double pe) {
    const double np = (std::abs(n) < pe / 100.0) ? -pe / 100.0 : n;
    const double ratio = std::min(std::abs(np / pe), 250.0);
    return 3.141592654 * std::sqrt(ratio);
  };
  const double ky = parameter(r[2]);
  const double kz = parameter(r[1]);
  const double k3 = std::sqrt(ky * kz);
  const BasisIntegrals biy = exp_basis(ky);
  const BasisIntegrals biz = exp_basis(kz);
  const BasisIntegrals bi3 = exp_basis(k3);
  double gy[3], gz[3], syy[9], syz[9], szz[9];
  coupling_vector(biy, c / el, a, gy);
  coupling_vector(biz, c / el, b, gz);
  quadratic_matrix(biy, c / (el * el), a, a, syy);
  quadratic_matrix(bi3, c / (el * el), a, b, syz);
  quadratic_matrix(biz, c / (el * el), b, b, szz);
  // One set of internal modes, with the mixed parameter, for both planes:
  // the condensation of all three pairs then eliminates the same modes.
  double ty[6], tz[6];
  exp_mode_couplings(ky, k3, c / el, a, ty);
  exp_mode_couplings(kz, k3, c / el, b, tz);
  double m11, m12, m22, h[4];
  exp_mode_matrix(k3, m11, m12, m22);
  invert_mode_stiffness(c, m11, m12, m22, h);
  condense(ty, h, ty, syy);
  condense(ty, h, tz, syz);
  condense(tz, h, tz, szz);
  assemble_kernel(gy, gz, syy, syz, szz, by, bz, k);
}

}  // namespace zanto
