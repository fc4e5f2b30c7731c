// Small dense symmetric eigenproblems (see dense_eigenproblems.h).
#include "linalg/dense_eigenproblems.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "linalg/tridiagonal_eigen.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::int64_t;
using std::ptrdiff_t;

// 0-based index of element (i, j) of a column-major matrix with n rows.
inline ptrdiff_t dense_eigen_at(int32_t i, int32_t j, int32_t n) {
  return static_cast<ptrdiff_t>(i - 1) + static_cast<ptrdiff_t>(j - 1) * n;
}

void dense_eigen_heading(int32_t lpu, std::string_view heading) {
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, heading);
}

// Code -3 passes the sweep limit in n, not the matrix order; eps is printed for that code only.
// With lpu below 1 the text is dropped and the caller learns of the failure from ierr alone.
void genjac_message(int32_t lpu, int32_t code, int32_t n, double eps) {
  if (lpu < 1) return;
  dense_eigen_heading(lpu, " *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE GENJAC");
  if (code == -1) {
    unit_write_line(lpu, Edit("     MATRIX DIMENSION ( N =").i(n, 6).a(" ) OUT OF RANGE"));
  } else if (code == -2) {
    unit_write_line(lpu, "     BREAKDOWN OF ALGORITHM  -  IS  B  POS.DEFINITE ?");
  } else {
    unit_write_line(lpu, Edit("     SPECIFIED TOLERANCE NOT ACHIEVED IN").i(n, 4).a(" SWEEPS"));
    unit_write_line(lpu, Edit("     ACHIEVED TOLERANCE =").e(eps, 12, 4));
  }
}

void genhql_message(int32_t lpu, int32_t code, int32_t n) {
  if (lpu < 1) return;
  dense_eigen_heading(lpu, " *** ERROR RETURN from  H O B  LIBRARY routine GENHQL");
  switch (code) {
    case -1:
      unit_write_line(lpu, Edit("     Illegal matrix dimension:  N =").i(n, 6));
      break;
    case -2:
      unit_write_line(lpu, "     Matrix B is not pos.definite");
      break;
    case -3:
      unit_write_line(lpu, "     Matrix B is singular or near-singular");
      break;
    default:
      unit_write_line(lpu, "     An insufficient number of eigenvalues have converged");
      break;
  }
}

// j is the equation (column) at which the factorisation stopped; it is not printed for code -1.
void fachol_message(int32_t lpu, int32_t code, int32_t n, int32_t j) {
  if (lpu < 1) return;
  dense_eigen_heading(lpu, " *** ERROR RETURN from  H O B  LIBRARY routine FACHOL");
  unit_write_line(lpu, "");
  if (code == -1) {
    unit_write_line(lpu, Edit("     Illegal matrix dimension:   N =").i(n, 6));
  } else if (code == -2) {
    unit_write_line(lpu, Edit("     Matrix is not pos.def.  (eqn.").i(j, 5).a(" )"));
  } else {
    unit_write_line(lpu, Edit("     Singular or near-singular matrix  (eqn.").i(j, 5).a(" )"));
  }
}

// Upper-triangle access of a symmetric matrix held in its upper triangle.
inline double& genjac_upper(double* a, int32_t p, int32_t q, int32_t n) {
  return p <= q ? a[dense_eigen_at(p, q, n)] : a[dense_eigen_at(q, p, n)];
}

// One rotation of the pair (i, j), i < j, of the generalised Jacobi method.
// Returns false when the rotation does not exist (B not positive definite).
bool genjac_rotate(double* a, double* b, double* x, int32_t i, int32_t j, int32_t n, bool vectors) {
  // The six entries are copied first because the loops below overwrite A and then B, while both
  // must receive the same rotation.
  const double aii = a[dense_eigen_at(i, i, n)];
  const double ajj = a[dense_eigen_at(j, j, n)];
  const double aij = a[dense_eigen_at(i, j, n)];
  const double bii = b[dense_eigen_at(i, i, n)];
  const double bjj = b[dense_eigen_at(j, j, n)];
  const double bij = b[dense_eigen_at(i, j, n)];
  // The new columns are xi + gamma xj and xj + alpha xi. Requiring the (i, j) entry of both A and
  // B to vanish gives alpha ki + gamma kj = 0 and den^2 - 2 h den - ki kj = 0, whose root is taken
  // below.
  const double ki = aii * bij - bii * aij;
  const double kj = ajj * bij - bjj * aij;
  const double h = 0.5 * (aii * bjj - bii * ajj);
  const double c = h * h + ki * kj;
  if (c < 0.0) return false;
  // The root takes the sign of h, so the two terms add and do not cancel. Example: A = [2 1; 1 1]
  // with B the unit matrix gives ki = kj = -1, h = 0.5, den = 1.618, alpha = -0.618 and gamma =
  // 0.618; the first pair becomes 3.618 / 1.382 = 2.618, an eigenvalue.
  const double den = h + (h < 0.0 ? -1.0 : 1.0) * std::sqrt(c);
  double alpha = 0.0;
  double gamma = -bij;
  if (std::fabs(den) >= 1e-15) {
    alpha = kj / den;
    gamma = -ki / den;
  }
  for (double* m : {a, b}) {
    for (int32_t k = 1; k <= n; ++k) {
      if (k == i || k == j) continue;
      // k may lie before, between or after i and j, so the access must switch to the stored
      // triangle: for i = 2, j = 4, k = 3 the entries are (2,3) and (3,4).
      double& mki = genjac_upper(m, k, i, n);
      double& mkj = genjac_upper(m, k, j, n);
      const double old = mki;
      mki = old + gamma * mkj;
      mkj = mkj + alpha * old;
    }
    double& mii = m[dense_eigen_at(i, i, n)];
    double& mjj = m[dense_eigen_at(j, j, n)];
    double& mij = m[dense_eigen_at(i, j, n)];
    const double old_ii = mii;
    // mii needs the old mjj and mjj the old mii, hence the saved copy; mij must stay until both
    // are done.
    mii = old_ii + 2.0 * gamma * mij + gamma * gamma * mjj;
    mjj = mjj + 2.0 * alpha * mij + alpha * alpha * old_ii;
    // Set to exactly zero, so that no rounding residue counts as an entry still to be rotated.
    mij = 0.0;
  }
  if (vectors) {
    double* xi = x + dense_eigen_at(1, i, n);
    double* xj = x + dense_eigen_at(1, j, n);
    for (int32_t k = 0; k < n; ++k) {
      const double old = xi[k];
      xi[k] = old + gamma * xj[k];
      xj[k] = xj[k] + alpha * old;
    }
  }
  return true;
}

// The lower triangle of an upper-triangle-held symmetric matrix filled in.
void dense_eigen_mirror(double* a, int32_t n) {
  for (int32_t j = 1; j <= n; ++j) {
    for (int32_t i = 1; i < j; ++i) a[dense_eigen_at(j, i, n)] = a[dense_eigen_at(i, j, n)];
  }
}

}  // namespace

// Selection sort: position i receives the extreme value of positions i to niv, and its vector
// column moves with it. Only the first min(nsort, niv) positions are put in order. An invalid
// mode, or niv below 2 or above n, leaves everything as it was.
void SRTEVP(double* evl, double* evc, int32_t n, int32_t niv, int32_t nsort, int32_t mode) {
  if (niv < 2 || niv > n || mode < 1 || mode > 4) return;
  const int32_t last = std::min(nsort, niv);
  for (int32_t i = 1; i <= last; ++i) {
    const int32_t k = IXTREM(evl, i, niv, mode);
    if (k == i || k < 1) continue;
    std::swap(evl[i - 1], evl[k - 1]);
    if (evc != nullptr) {
      std::swap_ranges(evc + dense_eigen_at(1, i, n), evc + dense_eigen_at(1, i, n) + n,
                       evc + dense_eigen_at(1, k, n));
    }
  }
}

// Each sweep rescales to a unit diagonal of B, measures the largest off-diagonal entry and rotates
// the pairs above a tenth of it. A and B are overwritten even on failure. Vectors are formed only
// when nx equals n; otherwise x is not touched.
void GENJAC(double* a, double* b, double* eig, double* x, double& tol, int32_t n, int32_t nx,
            int32_t mode, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  if (n < 1 || n > 1000) {
    genjac_message(lpu, -1, n, 0.0);
    ierr = -1;
    return;
  }
  const int32_t digits = MACHCO(3);
  const int32_t nsmax = digits + 1;
  // A tolerance below 10^-digits is replaced, also in the caller's variable. The division is an
  // integer one: 15 digits give 3 - 15, so 1e-12, with at most 16 sweeps.
  if (tol < std::pow(10.0, -digits)) tol = std::pow(10.0, digits / 5 - digits);
  const bool vectors = nx == n;
  if (vectors) {
    SETRVA(x, n, n, 0.0);
    for (int32_t i = 1; i <= n; ++i) x[dense_eigen_at(i, i, n)] = 1.0;
  }

  double eps = 0.0;
  bool converged = false;
  for (int32_t sweep = 1; sweep <= nsmax && !converged; ++sweep) {
    // Scale to a unit diagonal of B.
    double sum = 0.0;
    for (int32_t i = 1; i <= n; ++i) sum += b[dense_eigen_at(i, i, n)] * b[dense_eigen_at(i, i, n)];
    const double b0 = 1e-15 * std::sqrt(sum / n);
    for (int32_t i = 1; i <= n; ++i) {
      // Written as a negated comparison so that a NaN is rejected too. The whole diagonal is
      // tested before anything is scaled, which keeps the square roots below defined.
      if (!(b[dense_eigen_at(i, i, n)] > b0)) {
        genjac_message(lpu, -2, n, 0.0);
        ierr = -2;
        return;
      }
    }
    // Off-diagonal entries go first because their factors come from the old diagonal of B, which
    // the next loop sets to 1. Example: diagonals 4 and 9 turn an entry 3 into 3 / (2 * 3) = 0.5.
    for (int32_t i = 1; i <= n; ++i) {
      const double di = 1.0 / std::sqrt(b[dense_eigen_at(i, i, n)]);
      for (int32_t j = i + 1; j <= n; ++j) {
        const double dj = 1.0 / std::sqrt(b[dense_eigen_at(j, j, n)]);
        a[dense_eigen_at(i, j, n)] *= di * dj;
        b[dense_eigen_at(i, j, n)] *= di * dj;
      }
    }
    for (int32_t i = 1; i <= n; ++i) {
      const double bii = b[dense_eigen_at(i, i, n)];
      const double di = 1.0 / std::sqrt(bii);
      a[dense_eigen_at(i, i, n)] /= bii;
      b[dense_eigen_at(i, i, n)] = 1.0;
      // The vector columns take the same factor, so they keep matching the scaled A and B.
      if (vectors) SCLRMA(x + dense_eigen_at(1, i, n), x + dense_eigen_at(1, i, n), n, 1, di);
    }
    if (n == 1) {
      converged = true;
      break;
    }

    // Convergence measure.
    double abar = 0.0;
    for (int32_t i = 1; i <= n; ++i) abar += std::fabs(a[dense_eigen_at(i, i, n)]);
    abar /= n;
    // With a nearly zero diagonal of A the measure becomes absolute, which avoids dividing by
    // almost nothing.
    if (abar < tol) abar = 1.0;
    eps = 0.0;
    for (int32_t j = 2; j <= n; ++j) {
      for (int32_t i = 1; i < j; ++i) {
        eps = std::max(eps, std::fabs(a[dense_eigen_at(i, j, n)]) / abar);
        eps = std::max(eps, std::fabs(b[dense_eigen_at(i, j, n)]));
      }
    }
    if (eps < tol) {
      converged = true;
      break;
    }

    // Rotations of the pairs above the threshold, cyclically, until every
    // pair has been passed once without one.
    const double t = eps / 10.0;
    const int64_t pairs = static_cast<int64_t>(n) * (n - 1) / 2;
    int64_t quiet = 0;
    int32_t i = 1;
    int32_t j = 2;
    while (quiet < pairs) {
      if (std::fabs(a[dense_eigen_at(i, j, n)]) > abar * t ||
          std::fabs(b[dense_eigen_at(i, j, n)]) > t) {
        if (!genjac_rotate(a, b, x, i, j, n, vectors)) {
          genjac_message(lpu, -2, n, 0.0);
          ierr = -2;
          return;
        }
        // A rotation changes the other entries of rows and columns i and j, so pairs already
        // passed must be looked at again.
        quiet = 0;
      } else {
        ++quiet;
      }
      // For n = 3 the walk is (1,2), (1,3), (2,3) and then (1,2) again.
      if (++j > n) {
        if (++i >= n) i = 1;
        j = i + 1;
      }
    }
  }
  if (!converged) {
    genjac_message(lpu, -3, nsmax, eps);
    ierr = -3;
    return;
  }

  // B has a unit diagonal here, since convergence is tested right after scaling, so the diagonal
  // of A holds the eigenvalues. They are copied before sorting; the diagonal of A keeps the
  // unsorted order.
  for (int32_t i = 1; i <= n; ++i) eig[i - 1] = a[dense_eigen_at(i, i, n)];
  // The sweeps work on the upper triangles only, so the lower ones still hold the input values.
  dense_eigen_mirror(a, n);
  dense_eigen_mirror(b, n);
  if (vectors) {
    SRTEVP(eig, x, n, n, n, mode);
  } else if (mode >= 1 && mode <= 4) {
    SRTVEC(eig, n, mode);
  }
}

// Factors A = U^T U column by column in place; U replaces the upper triangle and the strict lower
// triangle is left alone. Example: [4 2; 2 5] gives U11 = 2, U12 = 2 / 2 = 1 and U22 = sqrt(5 - 1)
// = 2. On failure at column j the columns before it are already overwritten.
void FACHOL(double* a, double& tol, int32_t n, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  // Only a negative tolerance gets the default; 0 stays and turns off the near-singular test
  // below.
  if (tol < 0.0) tol = 1.0e-10;
  if (n < 1) {
    fachol_message(lpu, -1, n, 0);
    ierr = -1;
    return;
  }
  for (int32_t j = 1; j <= n; ++j) {
    const double ajj = a[dense_eigen_at(j, j, n)];
    if (!(ajj > 0.0)) {
      fachol_message(lpu, -2, n, j);
      ierr = -2;
      return;
    }
    for (int32_t i = 1; i < j; ++i) {
      const double s = DOTSTR(a + dense_eigen_at(1, i, n), a + dense_eigen_at(1, j, n), 1, 1, i - 1);
      a[dense_eigen_at(i, j, n)] = (a[dense_eigen_at(i, j, n)] - s) / a[dense_eigen_at(i, i, n)];
    }
    const double s = DOTSTR(a + dense_eigen_at(1, j, n), a + dense_eigen_at(1, j, n), 1, 1, j - 1);
    const double d = ajj - s;
    if (!(d > 0.0)) {
      fachol_message(lpu, -2, n, j);
      ierr = -2;
      return;
    }
    // Compares what is left of the pivot with the original diagonal: with tol = 1e-10, a diagonal
    // of 1 reduced to 1e-11 counts as near-singular.
    if (d < tol * ajj) {
      fachol_message(lpu, -3, n, j);
      ierr = -3;
      return;
    }
    a[dense_eigen_at(j, j, n)] = std::sqrt(d);
  }
}

// With iflag >= 0 it overwrites the m columns of X by U^-T X, otherwise a square X by X U^-1.
// GENHQL calls both in turn to get U^-T A U^-1. U is the factor left by FACHOL, whose nonzero
// diagonal the divisions rely on.
void FORHOL(const double* u, double* x, int32_t n, int32_t m, int32_t iflag) {
  if (n < 1) return;
  if (iflag >= 0) {
    for (int32_t c = 1; c <= m; ++c) {
      double* xc = x + dense_eigen_at(1, c, n);
      for (int32_t i = 1; i <= n; ++i) {
        const double s = DOTSTR(u + dense_eigen_at(1, i, n), xc, 1, 1, i - 1);
        xc[i - 1] = (xc[i - 1] - s) / u[dense_eigen_at(i, i, n)];
      }
    }
    return;
  }
  if (m != n) return;
  // Row i of X U^-1, columns 1..i: z(i,j) U(j,j) = x(i,j) - sum z(i,k) U(k,j).
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= i; ++j) {
      double s = 0.0;
      for (int32_t k = 1; k < j; ++k) s += x[dense_eigen_at(i, k, n)] * u[dense_eigen_at(k, j, n)];
      x[dense_eigen_at(i, j, n)] = (x[dense_eigen_at(i, j, n)] - s) / u[dense_eigen_at(j, j, n)];
    }
  }
  for (int32_t j = 1; j <= n; ++j) {
    for (int32_t i = 1; i < j; ++i) x[dense_eigen_at(i, j, n)] = x[dense_eigen_at(j, i, n)];
  }
}

void BAKHOL(const double* u, double* x, int32_t n, int32_t m, int32_t /*iflag*/) {
  if (n < 1) return;
  for (int32_t c = 1; c <= m; ++c) {
    double* xc = x + dense_eigen_at(1, c, n);
    // Solves U z = x from the last row up, because row i needs the solved rows below it. Example:
    // U = [2 1; 0 2] and x = (3, 4) give z2 = 2, then z1 = (3 - 2) / 2 = 0.5.
    for (int32_t i = n; i >= 1; --i) {
      double s = 0.0;
      for (int32_t k = i + 1; k <= n; ++k) s += u[dense_eigen_at(i, k, n)] * xc[k - 1];
      xc[i - 1] = (xc[i - 1] - s) / u[dense_eigen_at(i, i, n)];
    }
  }
}

// Reduces A to tridiagonal form with reflections H = I - v v^T. On return d holds the diagonal and
// e[1] to e[n-1] the subdiagonal; s is scratch of length n. The vectors v stay below the diagonal
// in columns 1 to n-2, where GENHQL picks them up, so A must not change in between.
void HOUTRI(double* a, double* d, double* e, double* s, int32_t n) {
  if (n < 1) return;
  for (int32_t i = 1; i <= n; ++i) d[i - 1] = a[dense_eigen_at(i, i, n)];
  e[0] = 0.0;
  auto A = [&](int32_t i, int32_t j) -> double& { return a[dense_eigen_at(i, j, n)]; };
  for (int32_t k = 1; k <= n - 2; ++k) {
    const double x = A(k + 1, k);
    double sigma = 0.0;
    for (int32_t i = k + 2; i <= n; ++i) sigma += A(i, k) * A(i, k);
    if (sigma > 0.0) {
      const double sx = x < 0.0 ? -1.0 : 1.0;
      const double sl = std::sqrt(sigma + x * x);
      e[k] = -sx * sl;
      // v is scaled to v.v = 2, so no separate factor is stored. Example: a column (3, 4) gives sl
      // = 5, e = -5 and v = (1.265, 0.632), with squares 1.6 + 0.4 = 2. The sign opposite to x
      // avoids cancellation.
      const double v1 = std::sqrt(1.0 + std::fabs(x) / sl);
      A(k + 1, k) = v1;
      const double scale = sx / (v1 * sl);
      for (int32_t i = k + 2; i <= n; ++i) A(i, k) *= scale;
      // p = A v over the trailing block (lower triangle held).
      double vp = 0.0;
      for (int32_t i = k + 1; i <= n; ++i) {
        double p = 0.0;
        for (int32_t j = k + 1; j <= n; ++j) {
          const double aij = i >= j ? A(i, j) : A(j, i);
          p += aij * A(j, k);
        }
        s[i - 1] = p;
        vp += A(i, k) * p;
      }
      // With q = (v.p / 2) v - p, the product H A H equals A + v q^T + q v^T, so one symmetric
      // update of the lower triangle is enough.
      const double kk = 0.5 * vp;
      for (int32_t i = k + 1; i <= n; ++i) s[i - 1] = kk * A(i, k) - s[i - 1];  // q
      for (int32_t j = k + 1; j <= n; ++j) {
        for (int32_t i = j; i <= n; ++i) A(i, j) += A(i, k) * s[j - 1] + s[i - 1] * A(j, k);
      }
    } else {
      // The column is already reduced, yet a reflection with v = (sqrt 2, 0, ...) is still stored,
      // so the back transformation needs no special case. It flips the sign of row and column k+1,
      // except on the diagonal.
      e[k] = -x;
      A(k + 1, k) = std::sqrt(2.0);
      for (int32_t i = k + 2; i <= n; ++i) A(i, k + 1) = -A(i, k + 1);
    }
  }
  // The reduced diagonal goes to d and the diagonal saved at entry returns to A, whose strict
  // upper triangle was never written.
  for (int32_t i = 1; i <= n; ++i) std::swap(d[i - 1], A(i, i));
  // The last subdiagonal entry needs no reflection; for n = 2 it is the only one.
  if (n >= 2) e[n - 1] = A(n, n - 1);
}

// Turns A x = lambda B x into a standard problem with B = U^T U, reduces it to tridiagonal form,
// solves that and carries the vectors back. Vectors are computed only for m = n. For n above 1, a
// and b are overwritten, and work needs 2n entries: e first, then the scratch of HOUTRI.
void GENHQL(double* a, double* b, double* evl, double* evc, double* work, double& tol, int32_t n,
            int32_t m, int32_t isort, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  if (n < 1) {
    genhql_message(lpu, -1, n);
    ierr = -1;
    return;
  }
  if (n == 1) {
    if (b[0] < 0.0 || b[0] == 0.0) {
      ierr = b[0] < 0.0 ? -2 : -3;
      genhql_message(lpu, ierr, n);
      return;
    }
    evl[0] = a[0] / b[0];
    // Scaled so that x B x = 1.
    if (m == 1) evc[0] = 1.0 / std::sqrt(b[0]);
    return;
  }
  const bool vectors = m == n;
  FACHOL(b, tol, n, lpu, ierr);
  if (ierr != 0) {
    // FACHOL's codes -2 and -3 have the same meaning here, so they are passed on unchanged after
    // its own message.
    genhql_message(lpu, ierr, n);
    return;
  }
  FORHOL(b, a, n, n, 1);
  FORHOL(b, a, n, n, -1);
  double* e = work;
  HOUTRI(a, evl, e, work + n, n);
  if (vectors) {
    QLS3DV(evl, e, evc, n, lpu, ierr);
    if (ierr != 0) {
      ierr = -4;
      genhql_message(lpu, ierr, n);
      return;
    }
    // Sorting may come before the back transformation because that treats each column on its own.
    SRTEVP(evl, evc, n, n, n, isort);
    // Reflections applied in reverse order of their creation.
    for (int32_t k = n - 2; k >= 1; --k) {
      const double* v = a + dense_eigen_at(k + 1, k, n);  // rows k+1..n
      const int32_t len = n - k;
      for (int32_t c = 1; c <= n; ++c) {
        double* y = evc + dense_eigen_at(k + 1, c, n);
        const double vy = DOTSTR(v, y, 1, 1, len);
        AXPYST(y, v, 1, 1, -vy, len);
      }
    }
    // The last step x = U^-1 y undoes the reduction with B; a y of unit length gives x^T B x = 1.
    BAKHOL(b, evc, n, n, 1);
  } else {
    QLS3D(evl, e, n, lpu, ierr);
    if (ierr != 0) {
      ierr = -4;
      genhql_message(lpu, ierr, n);
      return;
    }
    SRTVEC(evl, n, isort);
  }
}

}  // namespace zanto
