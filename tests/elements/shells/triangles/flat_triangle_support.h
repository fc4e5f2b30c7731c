// Shared helpers of the flat-triangle tests: small
// dense algebra, the isotropic plane-stress matrix and the distorted patch.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "support/terminal_capture.h"

namespace zanto::flat_tri_test {

// D of E, nu by columns (symmetric).
inline std::vector<double> plane_stress(double e, double nu) {
  const double q = e / (1.0 - nu * nu);
  return {q, nu * q, 0.0, nu * q, q, 0.0, 0.0, 0.0, q * (1.0 - nu) / 2.0};
}

// y = A x for A (m x n) by columns.
inline std::vector<double> mat_vec(const double* a, int m, int n, const std::vector<double>& x) {
  std::vector<double> y(m, 0.0);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < m; ++i) y[i] += a[i + m * j] * x[j];
  return y;
}

inline double max_abs(const std::vector<double>& v) {
  double m = 0.0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Rank by Gaussian elimination with full pivoting, relative tolerance.
inline int rank_of(std::vector<double> a, int n, double rel) {
  double big = 0.0;
  for (double x : a) big = std::max(big, std::fabs(x));
  int r = 0;
  std::vector<bool> used_row(n, false), used_col(n, false);
  for (int step = 0; step < n; ++step) {
    int pi = -1, pj = -1;
    double p = 0.0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        if (!used_row[i] && !used_col[j] && std::fabs(a[i + n * j]) > p) {
          p = std::fabs(a[i + n * j]);
          pi = i;
          pj = j;
        }
    if (pi < 0 || p <= rel * big) break;
    used_row[pi] = used_col[pj] = true;
    ++r;
    for (int i = 0; i < n; ++i) {
      if (used_row[i]) continue;
      const double f = a[i + n * pj] / a[pi + n * pj];
      for (int j = 0; j < n; ++j) a[i + n * j] -= f * a[pi + n * j];
    }
  }
  return r;
}

// Eigenvalues of a symmetric n x n matrix (by columns), ascending, by
// cyclic Jacobi rotations.
inline std::vector<double> sym_eigenvalues(std::vector<double> a, int n) {
  auto A = [&a, n](int i, int j) -> double& { return a[i + n * j]; };
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0.0;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) off += A(i, j) * A(i, j);
    if (off < 1e-30) break;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) {
        if (A(p, q) == 0.0) continue;
        const double th = (A(q, q) - A(p, p)) / (2.0 * A(p, q));
        const double t = (th >= 0 ? 1.0 : -1.0) / (std::fabs(th) + std::sqrt(th * th + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
        for (int k = 0; k < n; ++k) {
          const double akp = A(k, p), akq = A(k, q);
          A(k, p) = c * akp - s * akq;
          A(k, q) = s * akp + c * akq;
        }
        for (int k = 0; k < n; ++k) {
          const double apk = A(p, k), aqk = A(q, k);
          A(p, k) = c * apk - s * aqk;
          A(q, k) = s * apk + c * aqk;
        }
      }
  }
  std::vector<double> ev(n);
  for (int i = 0; i < n; ++i) ev[i] = A(i, i);
  std::sort(ev.begin(), ev.end());
  return ev;
}

// The MacNeal-Harder patch, 0.24 x 0.12 with four inner nodes; each of the
// five quadrilaterals split into two counter-clockwise triangles.
struct Patch {
  std::vector<std::array<double, 2>> xy = {{0.0, 0.0},   {0.24, 0.0},  {0.24, 0.12},
                                           {0.0, 0.12},  {0.04, 0.02}, {0.18, 0.03},
                                           {0.16, 0.08}, {0.08, 0.08}};
  std::vector<std::array<int, 3>> tris;
  Patch() {
    const int quads[5][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
    for (const auto& q : quads) {
      tris.push_back({q[0], q[1], q[2]});
      tris.push_back({q[0], q[2], q[3]});
    }
  }
  static bool inner(int node) { return node >= 4; }
};

}  // namespace zanto::flat_tri_test
