// Subspace iteration eigensolvers on skyline and sparse matrices (see
// subspace_eigensolvers.h).
//
// One core serves both storages; the storage-bound steps (diagonal of B,
// full copies of small problems, start vectors, shift and factorisation,
// solution with the factor of A, products with B) branch on the storage.
// WORK holds Y (N x NIV, B times the iteration vectors) from word 1, then QR
// (NIV x NIV), EVR (NIV), AR and BR (NIV x NIV each) and an N-word scratch,
// which also takes the 2 NIV words of the reduced solver and, for the sparse
// factorisation, its frontal work.
#include "linalg/subspace_eigensolvers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "linalg/dense_eigenproblems.h"
#include "linalg/lanczos_kernels.h"
#include "linalg/skyline_solver.h"
#include "linalg/sparse_assembly.h"
#include "linalg/sparse_control.h"
#include "linalg/sparse_factor.h"
#include "linalg/sparse_setup.h"
#include "linalg/sparse_substitution.h"
#include "linalg/subspace_iteration.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::ptrdiff_t;

constexpr double kEigsubSeed = 0.1234567891234567;
const std::string kEigsubFrame = "     " + std::string(43, '*');

inline ptrdiff_t eigsub_col(int32_t j, int32_t n) { return static_cast<ptrdiff_t>(j - 1) * n; }

void eigsub_blank(int32_t lpu, int k) {
  for (int i = 0; i < k; ++i) unit_write_line(lpu, "");
}

// The storage of A (and of B when it is stored like A).
struct EigsubStore {
  bool sparse = false;
  const int32_t* msky = nullptr;
  int32_t* mspar = nullptr;
  const int32_t* mtrees = nullptr;
  const int32_t* msifa = nullptr;
  int32_t* msdiag = nullptr;
  std::string_view name;
};

void eigsub_header(const EigsubStore& s, const int32_t* mop, double shift, int32_t n,
                   int32_t neval, int32_t niv, int32_t lpu) {
  if (lpu < 0) return;
  unit_write_line(lpu, "1");
  unit_write_line(lpu, kEigsubFrame);
  unit_write_line(lpu, std::string("     PRINT from  H O B  library routine ") + std::string(s.name));
  unit_write_line(lpu, "          general eigenproblem by");
  unit_write_line(lpu, "          SUBSPACE ITERATION");
  unit_write_line(lpu, kEigsubFrame);
  unit_write_line(lpu, "");
  eigen_solver_matrix_lines(s.sparse, s.msky, s.mspar, mop[1] == 1, n, lpu);
  unit_write_line(lpu, Edit("     Start vector code         :").i(mop[2], 5));
  unit_write_line(lpu, Edit("     Requested eignevalues     :").i(neval, 5));
  unit_write_line(lpu, Edit("     No. of iteration vectors  :").i(niv, 5));
  unit_write_line(lpu, Edit("     Max. number of iterations :").i(mop[3], 5));
  unit_write_line(lpu, Edit("     Pos.def. indicator        :").i(mop[4], 5));
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     Shift value               :").e(shift, 10, 3));
  if (mop[5] == 1) unit_write_line(lpu, "     Converged eigenvectors are excluded from iteration");
}

void eigsub_message(std::string_view name, int32_t code, int32_t i1, int32_t i2, int32_t i3,
                    int32_t lpu, int32_t& ierr) {
  switch (code) {
    case 1: ierr = 1; break;
    case 11: case 12: case 13: case 14: case 15: ierr = -1; break;
    case 20: break;
    case 21: ierr = -2; break;
    case 22: case 27: ierr = -3; break;
    case 23: ierr = -4; break;
    case 24: case 28: case 30: ierr = -5; break;
    case 25: ierr = -6; break;
    case 26: ierr = -7; break;
    default: ierr = -1; break;
  }
  if (lpu < 0) return;
  eigsub_blank(lpu, 3);
  if (code == 1) {
    unit_write_line(lpu, std::string(" *** WARNING from  H O B  library routine ") + std::string(name));
  } else {
    unit_write_line(lpu, std::string(" *** ERROR return from  H O B  library routine ") +
                             std::string(name));
  }
  if (code >= 11 && code <= 15) unit_write_line(lpu, "     Illegal or inconsistent input parameters");
  switch (code) {
    case 1:
      unit_write_line(lpu, Edit("     Only").i(i1, 5).a("  eigenvalues accepted"));
      unit_write_line(lpu, Edit("     in").i(i2, 5).a("  iterations"));
      unit_write_line(lpu, Edit("     (the requested number was").i(i3, 5).a("  )"));
      break;
    case 11: unit_write_line(lpu, Edit("     Dimension too small ( N =").i(i1, 5).a(" )")); break;
    case 12: unit_write_line(lpu, Edit("     Storage code :  KSA =").i(i1, 5)); break;
    case 13:
      unit_write_line(lpu, Edit("     KSA =").i(i1, 5).a("  and  NEVAL =").i(i2, 5).a("  are inconsistent"));
      break;
    case 14: unit_write_line(lpu, Edit("     NEVAL =").i(i1, 5).a("     NIV =").i(i2, 5)); break;
    case 15:
      unit_write_line(lpu, Edit("     Parameter  NIV (=").i(i1, 5).a(" ) exceeds the number of"));
      unit_write_line(lpu, Edit("     finite eigenvalues (=").i(i2, 5).a(" )"));
      break;
    case 20: unit_write_line(lpu, "     Inconsistent sparse control information"); break;
    case 21: unit_write_line(lpu, "     Error during factorization of matrix A"); break;
    case 22: unit_write_line(lpu, "     Matrix B is indefinite"); break;
    case 23:
      unit_write_line(lpu, "     Error during matrix multiplication");
      unit_write_line(lpu, Edit("     or substitution in iteration no.").i(i1, 4));
      break;
    case 24:
      unit_write_line(lpu, "     Error during solution of reduced eigenproblem");
      unit_write_line(lpu, Edit("     in iteration no.").i(i1, 4));
      break;
    case 25:
      unit_write_line(lpu, Edit("     No eigenvalues accepted (after").i(i1, 4).a(" iterations"));
      break;
    case 26: unit_write_line(lpu, "     Problem has no finite eigenvalues"); break;
    case 27: unit_write_line(lpu, "     Matrix B is not positive definite"); break;
    case 28:
      unit_write_line(lpu, "     Error during solution of reduced (inverse) eigenproblem");
      unit_write_line(lpu, Edit("     in iteration no.").i(i1, 4));
      break;
    case 30: unit_write_line(lpu, "     Error during direct (GENHQL) solution"); break;
    default: break;
  }
}

void eigsub_table(const double* evl, const double* rerr, int32_t niv, int32_t lpu) {
  unit_write_line(lpu, "             Computed               Relative");
  unit_write_line(lpu, "            eigenvalues               error");
  for (int32_t i = 1; i <= niv; ++i) {
    unit_write_line(lpu, Edit("     ").i(i, 7).e(evl[i - 1], 23, 14).e(rerr[i - 1], 15, 4));
  }
}

void eigsub_iteration(const double* evr, const double* rerr, double tol, int32_t niv, int32_t nit,
                      int32_t nconv, int32_t lpu) {
  if (lpu < 0) return;
  eigsub_blank(lpu, 4);
  unit_write_line(lpu, kEigsubFrame);
  unit_write_line(lpu, Edit("     Iteration no.").i(nit, 5));
  unit_write_line(lpu, kEigsubFrame);
  unit_write_line(lpu, Edit("     Number of accepted eigenvalues :")
                           .i(nconv, 5)
                           .a("   (max. rel. error =")
                           .e(tol, 10, 3)
                           .a(" )"));
  unit_write_line(lpu, "");
  eigsub_table(evr, rerr, niv, lpu);
}

void eigsub_end(std::string_view name, const double* evl, const double* rerr, const double* rtol,
                const int32_t* minf, int32_t niv, int32_t lpu) {
  if (lpu < 0) return;
  eigsub_blank(lpu, 4);
  unit_write_line(lpu, kEigsubFrame);
  unit_write_line(lpu, std::string("     Leaving ") + std::string(name));
  unit_write_line(lpu, kEigsubFrame);
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     No. of eigenvalues accepted           :").i(minf[0], 5));
  unit_write_line(lpu, Edit("     No. of eigenvalues smaller than SHIFT :").i(minf[1], 5));
  unit_write_line(lpu, Edit("     No. of zero elements in diag.(B)      :").i(minf[2], 5));
  unit_write_line(lpu, Edit("     No. of iterations                     :").i(minf[3], 5));
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     Limit for relative eigenvalue error   :").e(rtol[0], 10, 3));
  unit_write_line(lpu, "     Limit value for diagonal decay test");
  unit_write_line(lpu, Edit("     during factorization                  :").e(rtol[1], 10, 3));
  unit_write_line(lpu, "");
  eigsub_table(evl, rerr, niv, lpu);
}

// Diagonal element i of a matrix stored like A.
double eigsub_diag(const EigsubStore& s, const double* m, int32_t i) {
  return s.sparse ? m[s.msdiag[i - 1] - 1] : m[s.msky[i - 1] - 1];
}

// Y = B X for NCOL columns of N reals. Status of the product routine. BNZ:
// the nonzero entries of a sparse B stored like A (spr_gather_nonzeros), or
// null.
void eigsub_bprod(const EigsubStore& s, const double* b, int32_t ksb, const SprNonzeros* bnz,
                  const double* x, double* y, double* w, int32_t n, int32_t ncol, int32_t lpu,
                  int32_t& e) {
  e = 0;
  if (ksb == 2) {
    for (int32_t j = 1; j <= ncol; ++j) {
      for (int32_t i = 0; i < n; ++i) y[eigsub_col(j, n) + i] = b[i] * x[eigsub_col(j, n) + i];
    }
    return;
  }
  if (bnz != nullptr) {
    for (int32_t j = 1; j <= ncol; ++j) {
      spr_nonzero_product(*bnz, x + eigsub_col(j, n), y + eigsub_col(j, n), n);
    }
  } else if (s.sparse) {
    SPRPRM(b + n, x, y, w, s.mspar, s.mtrees, s.msifa, n, ncol, 1, 1, lpu, e);
  } else {
    PRESKY(b, x, y, w, s.msky, n, ncol, 1, 1, lpu, e);
  }
}

// X = A^-1 X with the factor of A for NCOL columns.
void eigsub_solve(const EigsubStore& s, double* a, double* x, double* w, double tol, int32_t n,
                  int32_t ncol, int32_t lpu, int32_t& e) {
  e = 0;
  if (ncol < 1) return;
  if (s.sparse) {
    SPRFS1(s.mspar, s.mtrees, s.msifa, a, x, n, ncol, s.msdiag, w, lpu, e);
    if (e == 0) SPRBS1(s.mspar, s.mtrees, s.msifa, a, x, n, ncol, s.msdiag, w, lpu, e);
  } else {
    int32_t kount = 0;
    SKYSOL(a, x, s.msky, tol, n, n, ncol, lpu >= 0 ? lpu : -1, 4, kount, e);
  }
}

// A := A - SHIFT B and factorised; NNEG its negative pivots.
void eigsub_factor(const EigsubStore& s, double* a, const double* b, int32_t ksb, double tol,
                   double shift, double* w, int32_t n, int32_t lpu, int32_t& nneg, int32_t& e) {
  e = 0;
  if (s.sparse) {
    SPRSHF(a, b, s.mspar, s.msdiag, shift, n, ksb);
    double tolv[3] = {tol, 0.0, 0.0};
    SPRFC1(s.mspar, s.mtrees, s.msifa, a, tolv, s.msdiag, w, lpu, e);
    nneg = s.mspar[kSpNegativePivots - 1];
  } else {
    SKYSHF(a, b, s.msky, tol, shift, n, ksb, lpu, nneg, e);
  }
}

// Keeps the free vectors (columns JS..NIV) B-orthogonal to the locked ones.
// A solution with A magnifies the small parts of the locked directions that
// the free right-hand sides still hold (the locked vectors are converged
// only to the tolerance) by the ratio of the eigenvalues, so the free
// vectors turn towards the locked ones and the projected matrices become
// singular. Each free vector x_j and its B x_j in Y lose c_lj times locked
// vector l and its B phi_l, with c_lj = phi_l' B x_j = BR(l, j); the
// projections are transformed alike, exactly, from the couplings they hold
// (phi_l' A phi_m = EVL(l) delta_lm on AR's diagonal, phi_l' B phi_m =
// delta_lm on BR's), and the couplings become zero.
void eigsub_deflate(double* x, double* y, double* ar, double* br, int32_t n, int32_t m,
                    int32_t js) {
  auto at = [m](int32_t i, int32_t j) { return eigsub_col(j, m) + i - 1; };
  for (int32_t k = js; k <= m; ++k) {
    for (int32_t j = js; j <= k; ++j) {
      double a = ar[at(j, k)];
      double b = br[at(j, k)];
      for (int32_t l = 1; l < js; ++l) {
        const double clj = br[at(l, j)];
        const double clk = br[at(l, k)];
        a += clj * clk * ar[at(l, l)] - clj * ar[at(l, k)] - ar[at(l, j)] * clk;
        b -= clj * clk;
      }
      ar[at(j, k)] = ar[at(k, j)] = a;
      br[at(j, k)] = br[at(k, j)] = b;
    }
  }
  // The rows in stretches that keep the locked vectors' stretch in the
  // caches for every free vector; each entry loses its terms in the order
  // of the locked vectors.
  constexpr int32_t kStretch = 256;
  for (int32_t i0 = 0; i0 < n; i0 += kStretch) {
    const int32_t i1 = std::min(n, i0 + kStretch);
    for (int32_t j = js; j <= m; ++j) {
      double* xj = x + eigsub_col(j, n);
      double* yj = y + eigsub_col(j, n);
      for (int32_t l = 1; l < js; ++l) {
        const double c = br[at(l, j)];
        const double* xl = x + eigsub_col(l, n);
        const double* yl = y + eigsub_col(l, n);
        for (int32_t i = i0; i < i1; ++i) {
          xj[i] -= c * xl[i];
          yj[i] -= c * yl[i];
        }
      }
    }
  }
  for (int32_t j = js; j <= m; ++j) {
    for (int32_t l = 1; l < js; ++l) {
      ar[at(l, j)] = ar[at(j, l)] = 0.0;
      br[at(l, j)] = br[at(j, l)] = 0.0;
    }
  }
}

// After the solution of the projected problem (pairs sorted by distance
// from the shift) the pair of each locked vector i < JS is moved back to
// place i: it is the column whose entry in row i is largest, the locked
// vector being unit vector i of the projection. The other pairs keep their
// order behind them. COL is NIV words of scratch.
void eigsub_keep_locked(double* qr, double* evr, double* col, int32_t niv, int32_t js) {
  for (int32_t i = 1; i < js; ++i) {
    int32_t best = i;
    for (int32_t k = i + 1; k <= niv; ++k) {
      const double here = std::fabs(qr[eigsub_col(k, niv) + i - 1]);
      if (here > std::fabs(qr[eigsub_col(best, niv) + i - 1])) best = k;
    }
    if (best == i) continue;
    const double value = evr[best - 1];
    std::copy(qr + eigsub_col(best, niv), qr + eigsub_col(best + 1, niv), col);
    for (int32_t k = best; k > i; --k) {
      evr[k - 1] = evr[k - 2];
      std::copy(qr + eigsub_col(k - 1, niv), qr + eigsub_col(k, niv), qr + eigsub_col(k, niv));
    }
    evr[i - 1] = value;
    std::copy(col, col + niv, qr + eigsub_col(i, niv));
  }
}

// The first M accepted pairs (EVL, RERR and the columns of EVC) ordered by
// increasing |EVL|, that is by distance from the shift.
void eigsub_sort_accepted(double* evl, double* rerr, double* evc, int32_t n, int32_t m) {
  for (int32_t i = 1; i < m; ++i) {
    int32_t best = i;
    for (int32_t k = i + 1; k <= m; ++k) {
      if (std::fabs(evl[k - 1]) < std::fabs(evl[best - 1])) best = k;
    }
    if (best == i) continue;
    std::swap(evl[i - 1], evl[best - 1]);
    std::swap(rerr[i - 1], rerr[best - 1]);
    std::swap_ranges(evc + eigsub_col(i, n), evc + eigsub_col(i + 1, n), evc + eigsub_col(best, n));
  }
}

// The shared solver.
void eigsub_run(const EigsubStore& s, double* a, const double* b, double* rtol, const int32_t* mop,
                int32_t* minf, double* evl, double* rerr, double* evc, double* work,
                double& shift, int32_t n, int32_t neval, int32_t& niv, int32_t lpu,
                int32_t iprint, int32_t& ierr) {
  ierr = 0;
  if (iprint > 0 && neval > 0) eigsub_header(s, mop, shift, n, neval, niv, lpu);
  const int32_t msg = iprint < 0 ? -1 : lpu;
  for (int32_t k = 0; k < 4; ++k) minf[k] = 0;
  const int32_t ksa = mop[0];
  const int32_t ksb = mop[1];
  const int32_t maxit = mop[3] < 1 ? 20 : mop[3];
  const bool renew = mop[2] < 0;
  const int32_t start = mop[2] < 0 ? -mop[2] : mop[2];
  const bool locking = mop[5] == 1;
  const int32_t d = MACHCO(3);
  const double deftol = std::pow(10.0, -(2 * d / 3));
  if (rtol[0] <= 0.0) rtol[0] = deftol;
  if (rtol[1] <= 0.0) rtol[1] = deftol;
  if (ksa == -1) shift = 0.0;
  auto report = [&](int32_t code, int32_t i1, int32_t i2, int32_t i3) {
    int32_t e = ierr;
    eigsub_message(s.name, code, i1, i2, i3, msg, e);
    ierr = e;
  };
  auto finish = [&]() {
    if (shift != 0.0) {
      for (int32_t i = 0; i < niv; ++i) evl[i] += shift;
    }
    if (iprint > 0) eigsub_end(s.name, evl, rerr, rtol, minf, niv, lpu);
  };

  // 2., 3. Checks and the count-only call.
  if (n < 1) report(11, n, 0, 0);
  if (ksa != 1 && ksa != -1) report(12, ksa, 0, 0);
  if (ierr < 0) return;
  if (neval < 0) {
    report(14, neval, niv, 0);
    return;
  }
  if (neval == 0) {
    if (ksa == -1) {
      report(13, ksa, neval, 0);
      return;
    }
    int32_t nneg = 0;
    int32_t e = 0;
    // The diagonal positions are set up here as well, so that the shift
    // never depends on what an earlier call left in them.
    if (s.sparse) {
      SPRDG1(s.mspar, s.mtrees, s.msifa, s.msdiag, msg, e);
      if (e != 0) {
        report(20, 0, 0, 0);
        return;
      }
    }
    eigsub_factor(s, a, b, ksb, rtol[1], shift, work, n, msg, nneg, e);
    if (e != 0) {
      report(21, 0, 0, 0);
      return;
    }
    minf[1] = nneg;
    return;
  }

  // 4. The form and the diagonal of B.
  if (ksb != 1 && ksb != 2) {
    report(12, ksa, 0, 0);
    return;
  }
  if (s.sparse) {
    int32_t e = 0;
    SPRDG1(s.mspar, s.mtrees, s.msifa, s.msdiag, msg, e);
    if (e != 0) {
      report(20, 0, 0, 0);
      return;
    }
  }
  int32_t nzero = 0;
  int32_t nneg = 0;
  if (s.sparse) {
    SPRDGB(b, s.msdiag, n, ksb, nzero, nneg);
  } else {
    SKYDGB(b, s.msky, n, ksb, nzero, nneg);
    nneg = -nneg;
  }
  if (nneg > 0 && mop[4] == 2) {
    report(22, 0, 0, 0);
    return;
  }
  // A zero diagonal element of a positive semidefinite B stands for a zero
  // row and column, whichever form B has: that equation carries no finite
  // eigenvalue, so iteration vectors beyond P could only make the projected
  // matrices singular.
  const int32_t p = n - nzero;
  minf[2] = nzero;
  if (p == 0) {
    report(26, 0, 0, 0);
    return;
  }

  // 5. One equation: no finite eigenvalue without mass, and no B-normalised
  // vector with a negative one.
  if (n == 1) {
    const double a1 = s.sparse ? a[s.msdiag[0] - 1] : a[0];
    const double b1 = ksb == 2 ? b[0] : eigsub_diag(s, b, 1);
    if (b1 == 0.0) {
      report(26, 0, 0, 0);
      return;
    }
    if (b1 < 0.0) {
      report(22, 0, 0, 0);
      return;
    }
    evl[0] = a1 / b1;
    evc[0] = 1.0 / std::sqrt(b1);
    rerr[0] = 0.0;
    minf[0] = 1;
    if (evl[0] < shift) minf[1] = 1;
    return;
  }

  // 6. Small problems, and problems whose iteration vectors would span the
  // whole space: direct solution of full copies. An iteration with N
  // vectors has nothing to find that the full problem does not give at
  // once, and its first projections carry the whole spread of the
  // eigenvalues (rotational inertias beside translational masses spread
  // them by many decades), which the Cholesky step of the projected problem
  // takes for a singular matrix. The full copies take 3 N^2 + 3 N words,
  // within the work space of N iteration vectors.
  if (n <= 6) niv = std::min(niv, n);
  const bool whole = n > 6 && niv >= n;
  if (whole) niv = n;
  if ((n <= 6 || whole) && ksa == 1) {
    const ptrdiff_t nn = static_cast<ptrdiff_t>(n) * n;
    double* ev = work;
    double* af = whole ? work + n : work + 6;
    double* bf = whole ? af + nn : work + 42;
    double* vc = whole ? bf + nn : work + 78;
    double* wk = whole ? vc + nn : work + 114;
    auto expand = [&]() {
      int32_t e = 0;
      if (s.sparse) {
        SPRCNV(a, af, s.mspar, s.mtrees, s.msifa, n, 1, msg, e);
        if (e == 0) SPRCNV(b, bf, s.mspar, s.mtrees, s.msifa, n, ksb, msg, e);
      } else {
        SKYFUL(a, s.msky, af, n, 1);
        SKYFUL(b, s.msky, bf, n, ksb);
      }
      return e == 0;
    };
    if (!expand()) {
      report(20, 0, 0, 0);
      return;
    }
    int32_t e = 0;
    double tol = rtol[1];
    if (mop[4] == 2) {
      if (nzero > 0) {
        report(27, 0, 0, 0);
        return;
      }
      GENHQL(af, bf, ev, vc, wk, tol, n, n, 2, msg, e);
    } else {
      // The inverse form needs A positive definite. Without that (a
      // structure beyond its buckling load) and with B positive definite,
      // the direct form gives the values below zero with their sign.
      GENHQL(bf, af, ev, vc, wk, tol, n, n, 4, nzero == 0 && nneg == 0 ? -1 : msg, e);
      if (e != 0 && nzero == 0 && nneg == 0) {
        if (!expand()) {
          report(20, 0, 0, 0);
          return;
        }
        tol = rtol[1];
        GENHQL(af, bf, ev, vc, wk, tol, n, n, 2, msg, e);
      } else if (e == 0) {
        double v = rtol[0];
        for (int32_t j = 0; j < n; ++j) v = std::min(v, ev[j]);
        const double lift = v < rtol[0] ? std::fabs(v) + rtol[0] : 0.0;
        for (int32_t j = 1; j <= n; ++j) {
          const double mu = ev[j - 1] + lift;
          for (int32_t i = 0; i < n; ++i) vc[eigsub_col(j, n) + i] /= std::sqrt(mu);
          ev[j - 1] = 1.0 / (mu - lift);
        }
      }
    }
    if (e != 0) {
      report(30, 0, 0, 0);
      return;
    }
    // Only the finite eigenvalues are returned.
    const int32_t got = std::min(niv, p);
    for (int32_t j = 0; j < got; ++j) evl[j] = ev[j] - shift;
    for (int32_t k = 0; k < n * got; ++k) evc[k] = vc[k];
    for (int32_t j = 0; j < niv; ++j) rerr[j] = 0.0;
    for (int32_t j = 0; j < got; ++j) {
      if (evl[j] < 0.0) ++minf[1];
    }
    if (shift != 0.0) {
      SRTEVP(evl, evc, n, got, got, 2);
    }
    minf[0] = got;
    niv = got;
    finish();
    return;
  }

  // 7. Consistency of the requested numbers.
  // NIV must exceed NEVAL, for the last value sought converges with the
  // ratio of its value to the next one beyond the subspace; with NIV equal
  // to the number of finite eigenvalues there is none beyond, and the
  // subspace holds every mode after the first solution.
  if ((neval > 1 && neval == niv && niv < p) || neval > niv) report(14, neval, niv, 0);
  if (ierr < 0) return;
  if (niv > p) report(15, niv, p, 0);
  if (ierr < 0) return;

  // Work layout.
  const ptrdiff_t q2 = static_cast<ptrdiff_t>(niv) * niv;
  double* y = work;
  double* qr = work + static_cast<ptrdiff_t>(n) * niv;
  double* evr = qr + q2;
  double* ar = evr + niv;
  double* br = ar + q2;
  double* scratch = br + q2;

  // 8. Start vectors.
  for (int32_t j = 0; j < niv; ++j) evl[j] = 0.0;
  double seed = kEigsubSeed;
  if (start == 1 || (start == 2 && ksa != 1)) {
    for (int32_t j = 1; j <= niv; ++j) RANVEC(evc + eigsub_col(j, n), seed, n);
  } else if (start == 2) {
    if (s.sparse) {
      SPRSTV(a, b, evc, scratch, s.msdiag, seed, n, niv, ksb);
    } else {
      SKYSTV(a, b, evc, scratch, s.msky, seed, n, niv, ksb);
    }
  }

  // 9. Shift and factorise.
  if (ksa == 1) {
    int32_t neg = 0;
    int32_t e = 0;
    eigsub_factor(s, a, b, ksb, rtol[1], shift, scratch, n, msg, neg, e);
    if (e != 0) {
      report(21, 0, 0, 0);
      return;
    }
    minf[1] = neg;
    // Values below the shift are found by the direct form, which needs B
    // positive definite.
    if (neg > 0 && nneg > 0) {
      report(22, 0, 0, 0);
      return;
    }
  }

  // 10. The first right-hand sides. Every iteration takes the products with
  // B: a sparse B stored like A from its nonzero entries, kept once here,
  // instead of its whole factor-storage layout (mostly the zeros of the
  // fill).
  SprNonzeros nonzeros;
  const SprNonzeros* bnz = nullptr;
  if (s.sparse && ksb == 1) {
    spr_gather_nonzeros(b + n, s.mspar, s.mtrees, s.msifa, nonzeros);
    bnz = &nonzeros;
  }
  {
    int32_t e = 0;
    eigsub_bprod(s, b, ksb, bnz, evc, y, scratch, n, niv, msg, e);
    if (e != 0) {
      report(23, 0, 0, 0);
      return;
    }
  }
  int32_t js = 1;
  int32_t nconv = 0;
  bool done = false;
  // Copies of the projections for a second solution in the direct form.
  std::vector<double> keep_ar, keep_br;

  // 11. Iterations.
  for (int32_t nit = 1; nit <= maxit && !done; ++nit) {
    int32_t e = 0;
    const int32_t nfree = niv - js + 1;
    std::copy(y + eigsub_col(js, n), y + eigsub_col(niv + 1, n), evc + eigsub_col(js, n));
    eigsub_solve(s, a, evc + eigsub_col(js, n), scratch, rtol[1], n, nfree, msg, e);
    if (e != 0) {
      report(23, nit, 0, 0);
      return;
    }
    SUBPRJ(evc, y, ar, evl, n, niv, js, 0);
    eigsub_bprod(s, b, ksb, bnz, evc, y, scratch, n, niv, msg, e);
    if (e != 0) {
      report(23, nit, 0, 0);
      return;
    }
    SUBPRJ(evc, y, br, evl, n, niv, js, 1);
    if (locking && js > 1) eigsub_deflate(evc, y, ar, br, n, niv, js);

    double tol = rtol[1];
    // The inverse form needs the projection of A (raised by the shift once
    // values below it are counted) positive definite: no eigenvalue below
    // zero. With values below a shift that is not positive that cannot
    // hold, and otherwise a failure of the inverse form or a negative
    // inverse value shows it; the direct form, whose B projection is
    // positive definite (B itself being so, step 9), then gives the values
    // below the shift with their sign. The sign change of the locked
    // values is for the inverse form without values below the shift.
    const bool below = minf[1] > 0;
    bool direct = mop[4] == 2 || (below && shift <= 0.0);
    if (!direct) {
      if (below) {
        keep_ar.assign(ar, ar + q2);
        keep_br.assign(br, br + q2);
      }
      double sig = 0.0;
      if (below) {
        // A locked vector then stands as lambda - SHIFT on AR's diagonal and
        // 1 on BR's, and the shift turns it into lambda > 0 as it turns the
        // free part into X^T A X: no sign change, which would leave -lambda.
        sig = shift;
        for (ptrdiff_t k = 0; k < q2; ++k) ar[k] += shift * br[k];
      } else {
        for (int32_t i = 1; i < js; ++i) {
          double& aii = ar[eigsub_col(i, niv) + i - 1];
          if (aii < 0.0) {
            aii = -aii;
            double& bii = br[eigsub_col(i, niv) + i - 1];
            bii = -bii;
          }
        }
      }
      GENHQL(br, ar, evr, qr, scratch, tol, niv, niv, 2, below ? -1 : msg, e);
      double v = rtol[0];
      double vmax = 0.0;
      for (int32_t j = 0; e == 0 && j < niv; ++j) {
        v = std::min(v, evr[j]);
        vmax = std::max(vmax, std::fabs(evr[j]));
      }
      if (below && (e != 0 || v < -1e-8 * vmax)) {
        std::copy(keep_ar.begin(), keep_ar.end(), ar);
        std::copy(keep_br.begin(), keep_br.end(), br);
        direct = true;
        e = 0;
        tol = rtol[1];
      } else {
        if (e != 0) {
          report(28, nit, 0, 0);
          return;
        }
        const double lift = v < rtol[0] ? std::fabs(v) + rtol[0] : 0.0;
        for (int32_t j = 1; j <= niv; ++j) {
          const double mu = evr[j - 1] + lift;
          for (int32_t i = 0; i < niv; ++i) qr[eigsub_col(j, niv) + i] /= std::sqrt(mu);
          evr[j - 1] = 1.0 / (mu - lift) - sig;
        }
        SRTEVP(evr, qr, niv, niv, niv, 2);
      }
    }
    if (direct) {
      GENHQL(ar, br, evr, qr, scratch, tol, niv, niv, 2, msg, e);
      if (e != 0) {
        report(24, nit, 0, 0);
        return;
      }
    }
    // The locked pairs keep their places: a free vector may uncover a value
    // below some locked ones, and the sort would then shift a locked pair
    // into the free columns, which would turn a free vector into a copy of a
    // locked one.
    if (locking && js > 1) eigsub_keep_locked(qr, evr, scratch, niv, js);

    for (int32_t j = js; j <= niv; ++j) {
      const double r = evr[j - 1];
      if (r != 0.0) {
        rerr[j - 1] = std::fabs(r - evl[j - 1]) / std::fabs(r);
      } else {
        rerr[j - 1] = evl[j - 1] == 0.0 ? 0.0 : 1.0;
      }
      evl[j - 1] = r;
    }
    if (!locking) nconv = 0;
    for (int32_t j = std::max(js, nconv + 1); j <= niv && rerr[j - 1] <= rtol[0]; ++j) nconv = j;
    minf[0] = nconv;
    minf[3] = nit;
    bool rotated = false;

    if (!locking) {
      if ((nit == maxit && nconv > 0) || (nconv >= neval && nconv > 0)) {
        SUBRTZ(qr, evc, scratch, n, niv, 1, nconv);
        if (nconv >= neval) done = true;
      }
    } else if (nconv >= js) {
      SUBRTZ(qr, evc, scratch, n, niv, js, nconv);
      if (nconv >= neval) {
        done = true;
      } else {
        // The right-hand sides are rotated with the newly locked columns
        // still in place: those columns then hold B times their
        // eigenvectors, and the free ones B times their Ritz vectors.
        if (nit < maxit) SUBRTZ(qr, y, scratch, n, niv, js, niv);
        rotated = true;
        js = nconv + 1;
      }
    }
    if (!done && nit < maxit && !rotated) SUBRTZ(qr, y, scratch, n, niv, js, niv);
    if (iprint >= 2) eigsub_iteration(evr, rerr, rtol[0], niv, nit, nconv, lpu);
    // A fresh right-hand side in the last column, so that the replacement
    // takes effect in the next solution.
    if (!done && renew && nit >= 3 && niv > 5 && js <= niv) {
      double* fresh = y + eigsub_col(niv, n);
      RANVEC(fresh, seed, n);
      // Like the other free right-hand sides (B times vectors B-orthogonal
      // to the locked ones) it is made orthogonal to the locked vectors;
      // their directions would else dominate its solution.
      for (int32_t l = 1; l < js; ++l) {
        const double* xl = evc + eigsub_col(l, n);
        const double* yl = y + eigsub_col(l, n);
        double c = 0.0;
        for (int32_t i = 0; i < n; ++i) c += xl[i] * fresh[i];
        for (int32_t i = 0; i < n; ++i) fresh[i] -= c * yl[i];
      }
    }
  }

  // 12. The iteration limit.
  if (!done) {
    if (nconv == 0) {
      report(25, maxit, 0, 0);
    } else {
      report(1, nconv, maxit, neval);
    }
  }
  // Locked pairs stand in the order they were locked; a value found after
  // higher ones were locked is moved to its place by distance from SHIFT.
  if (locking) eigsub_sort_accepted(evl, rerr, evc, n, std::min(nconv, niv));
  finish();
}

}  // namespace

void eigen_solver_matrix_lines(bool sparse, const int32_t* msky, const int32_t* mspar,
                               bool b_like_a, int32_t n, int32_t lpu) {
  if (!sparse) {
    unit_write_line(lpu, Edit("     Matrix dimension  :").i(n, 5));
    const int32_t avg = n > 0 && msky != nullptr ? msky[n - 1] / n : 0;
    unit_write_line(lpu, Edit("     Average bandwidth :").i(avg, 5));
    unit_write_line(lpu, b_like_a ? "     Form of B-matrix  :  skyline"
                                  : "     Form of B-matrix  :  diagonal");
  } else {
    unit_write_line(lpu, Edit("     Matrix dimension     :").i(n, 9));
    const int32_t stored =
        mspar == nullptr ? 0 : mspar[kSpNeq - 1] + mspar[kSpFactorEntries - 1];
    unit_write_line(lpu, Edit("     Stored elements in A :").i(stored, 9));
    unit_write_line(lpu, b_like_a ? "     Form of B-matrix     :  sparse"
                                  : "     Form of B-matrix     :  diagonal");
  }
}

void MSSHDR(const int32_t* msky, const int32_t* mop, double shift, int32_t n, int32_t neval,
            int32_t niv, int32_t lpu) {
  EigsubStore s;
  s.msky = msky;
  s.name = "MSSIT";
  eigsub_header(s, mop, shift, n, neval, niv, lpu);
}

void SPRHDR(const int32_t* mspar, const int32_t* mop, double shift, int32_t n, int32_t neval,
            int32_t niv, int32_t lpu) {
  EigsubStore s;
  s.sparse = true;
  s.mspar = const_cast<int32_t*>(mspar);
  s.name = "SPRSIT";
  eigsub_header(s, mop, shift, n, neval, niv, lpu);
}

void MSSMSG(int32_t code, int32_t i1, int32_t i2, int32_t i3, int32_t lpu, int32_t& ierr) {
  eigsub_message("MSSIT", code, i1, i2, i3, lpu, ierr);
}

void SPRMSG(int32_t code, int32_t i1, int32_t i2, int32_t i3, int32_t lpu, int32_t& ierr) {
  eigsub_message("SPRSIT", code, i1, i2, i3, lpu, ierr);
}

void MSSITP(const double* evr, const double* rerr, double tol, int32_t niv, int32_t nit,
            int32_t nconv, int32_t lpu) {
  eigsub_iteration(evr, rerr, tol, niv, nit, nconv, lpu);
}

void SPRITP(const double* evr, const double* rerr, double tol, int32_t niv, int32_t nit,
            int32_t nconv, int32_t lpu) {
  eigsub_iteration(evr, rerr, tol, niv, nit, nconv, lpu);
}

void MSSEND(const double* evl, const double* rerr, const double* rtol, const int32_t* minf,
            int32_t niv, int32_t lpu) {
  eigsub_end("MSSIT", evl, rerr, rtol, minf, niv, lpu);
}

void SPREND(const double* evl, const double* rerr, const double* rtol, const int32_t* minf,
            int32_t niv, int32_t lpu) {
  eigsub_end("SPRSIT", evl, rerr, rtol, minf, niv, lpu);
}

void SUBPRJ(const double* x, const double* y, double* r, const double* evl, int32_t n, int32_t m,
            int32_t js, int32_t iflag) {
  // Each sum over the rows is taken from 0 in row order; the rows go in
  // stretches that keep the stretch of all columns in the caches, each sum
  // carried from one stretch to the next, and four sums of a column of Y
  // side by side.
  for (int32_t j = std::max(js, 1); j <= m; ++j) {
    std::fill(r + eigsub_col(j, m), r + eigsub_col(j, m) + j, 0.0);
  }
  constexpr int32_t kStretch = 256;
  for (int32_t k0 = 0; k0 < n; k0 += kStretch) {
    const int32_t k1 = std::min(n, k0 + kStretch);
    for (int32_t j = std::max(js, 1); j <= m; ++j) {
      double* rj = r + eigsub_col(j, m);
      const double* yj = y + eigsub_col(j, n);
      int32_t i = 1;
      for (; i + 3 <= j; i += 4) {
        const double* x0 = x + eigsub_col(i, n);
        const double* x1 = x + eigsub_col(i + 1, n);
        const double* x2 = x + eigsub_col(i + 2, n);
        const double* x3 = x + eigsub_col(i + 3, n);
        double s0 = rj[i - 1], s1 = rj[i], s2 = rj[i + 1], s3 = rj[i + 2];
        for (int32_t k = k0; k < k1; ++k) {
          const double yk = yj[k];
          s0 += x0[k] * yk;
          s1 += x1[k] * yk;
          s2 += x2[k] * yk;
          s3 += x3[k] * yk;
        }
        rj[i - 1] = s0;
        rj[i] = s1;
        rj[i + 1] = s2;
        rj[i + 2] = s3;
      }
      for (; i <= j; ++i) {
        const double* xi = x + eigsub_col(i, n);
        double sum = rj[i - 1];
        for (int32_t k = k0; k < k1; ++k) sum += xi[k] * yj[k];
        rj[i - 1] = sum;
      }
    }
  }
  for (int32_t j = 1; j < js && j <= m; ++j) {
    double* rj = r + eigsub_col(j, m);
    for (int32_t i = 1; i < j; ++i) rj[i - 1] = 0.0;
    rj[j - 1] = iflag == 0 ? evl[j - 1] : 1.0;
  }
  for (int32_t j = 1; j <= m; ++j) {
    for (int32_t i = j + 1; i <= m; ++i) r[eigsub_col(j, m) + i - 1] = r[eigsub_col(i, m) + j - 1];
  }
}

void SUBRTZ(const double* q, double* x, double* /*s*/, int32_t n, int32_t m, int32_t j1,
            int32_t j2) {
  if (j2 < j1) return;
  block_product_rows(x, q + eigsub_col(j1, m), x + eigsub_col(j1, n), n, m, m, j2 - j1 + 1, 0);
}

void SPRDGB(const double* b, const int32_t* msdiag, int32_t n, int32_t ksb, int32_t& nzero,
            int32_t& nneg) {
  SKYDGB(b, msdiag, n, ksb, nzero, nneg);
  nneg = -nneg;
}

void SPRFUL(const double* col, const int32_t* rows, int32_t nrow, double* full, int32_t n) {
  const int32_t q = rows[0];
  full[eigsub_col(q, n) + q - 1] = col[0];
  for (int32_t p = 1; p < nrow; ++p) {
    full[eigsub_col(q, n) + rows[p] - 1] = col[p];
    full[eigsub_col(rows[p], n) + q - 1] = col[p];
  }
}

void SPRCNV(const double* sm, double* full, int32_t* mspar, const int32_t* mtrees,
            const int32_t* msifa, int32_t n, int32_t iform, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  auto fail = [&](int32_t code, std::string_view line) {
    ierr = code;
    mspar[kSpStatus - 1] = -11;
    if (lpu < 0) return;
    unit_write_line(lpu, " *** ERROR from SPRCNV");
    unit_write_line(lpu, std::string("     ") + std::string(line));
  };
  if (mspar[kSpStatus - 1] < 0) {
    fail(-1, "Sparse control array in error state");
    return;
  }
  if (iform != 1 && iform != 2) {
    fail(-2, "Illegal matrix form");
    return;
  }
  const int32_t neq = mspar[kSpNeq - 1];
  if (n < neq) {
    fail(-3, "Dimension of the full matrix too small");
    return;
  }
  for (ptrdiff_t k = 0; k < static_cast<ptrdiff_t>(n) * n; ++k) full[k] = 0.0;
  if (iform == 2) {
    for (int32_t i = 1; i <= neq; ++i) full[eigsub_col(i, n) + i - 1] = sm[i - 1];
    return;
  }
  const int32_t nsuper = mspar[kSpNsuper - 1];
  const int32_t* part = mtrees + mspar[kSpOffPartition - 1] - 2;
  const int32_t* xrow = mtrees + mspar[kSpOffRowPointers - 1] - 2;
  const int32_t* rows = msifa + mspar[kSpOffRowSubscripts - 1] - 2;
  const int32_t* ystart = msifa + mspar[kSpOffFactorPointers - 1] - 2;
  for (int32_t sn = 1; sn <= nsuper; ++sn) {
    const int32_t nrow = xrow[sn + 1] - xrow[sn];
    const int32_t* r = rows + xrow[sn];  // r[0..nrow-1]
    ptrdiff_t pos = ystart[sn];
    for (int32_t k = 1; k <= part[sn + 1] - part[sn]; ++k) {
      SPRFUL(sm + neq + pos - 1, r + k - 1, nrow - k + 1, full, n);
      pos += nrow - k + 1;
    }
  }
}

void SPRSTV(const double* a, const double* b, double* x, double* w, const int32_t* msdiag,
            double& seed, int32_t n, int32_t niv, int32_t ksb) {
  // The skyline rule reads only the diagonal positions, which the sparse
  // diagonal positions give alike.
  SKYSTV(a, b, x, w, msdiag, seed, n, niv, ksb);
}

void SPRSHF(double* a, const double* b, const int32_t* mspar, const int32_t* msdiag, double sigma,
            int32_t n, int32_t iform) {
  if (sigma == 0.0) return;
  if (iform == 1) {
    const ptrdiff_t total =
        static_cast<ptrdiff_t>(mspar[kSpNeq - 1]) + mspar[kSpFactorEntries - 1];
    for (ptrdiff_t k = 0; k < total; ++k) a[k] -= sigma * b[k];
  } else if (iform == 2) {
    for (int32_t i = 1; i <= n; ++i) a[msdiag[i - 1] - 1] -= sigma * b[i - 1];
  }
}

void MSSIT(double* a, const double* b, double* rtol, const int32_t* msky, const int32_t* mop,
           int32_t* minf, double* evl, double* rerr, double* evc, double* work, double& shift,
           int32_t n, int32_t neval, int32_t& niv, int32_t lpu, int32_t iprint, int32_t& ierr) {
  EigsubStore s;
  s.msky = msky;
  s.name = "MSSIT";
  eigsub_run(s, a, b, rtol, mop, minf, evl, rerr, evc, work, shift, n, neval, niv, lpu, iprint,
             ierr);
}

void SPRSIT(double* a, const double* b, double* rtol, int32_t* mspar, const int32_t* mtrees,
            const int32_t* msifa, const int32_t* mop, int32_t* minf, double* evl, double* rerr,
            double* evc, double* work, int32_t* msdiag, double& shift, int32_t n, int32_t neval,
            int32_t& niv, int32_t lpu, int32_t iprint, int32_t& ierr) {
  EigsubStore s;
  s.sparse = true;
  s.mspar = mspar;
  s.mtrees = mtrees;
  s.msifa = msifa;
  s.msdiag = msdiag;
  s.name = "SPRSIT";
  eigsub_run(s, a, b, rtol, mop, minf, evl, rerr, evc, work, shift, n, neval, niv, lpu, iprint,
             ierr);
}

}  // namespace zanto
