// Dense generalised eigenproblems by Cholesky, Householder and QL (GENHQL)
// against the generalised Jacobi method and a hand-made pair, the Cholesky
// tools' failures, the tridiagonal QL solvers against the closed form of the
// chain matrix, and the triangular skyline products.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "linalg/dense_eigenproblems.h"
#include "linalg/skyline_factor_products.h"
#include "linalg/tridiagonal_eigen.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using std::int32_t;
using Vec = std::vector<double>;
using DenseEigenIVec = std::vector<int32_t>;

constexpr int32_t kDenseEigenTerm = 6;

class DenseEigen : public TerminalTest {};

// x^T M y of n-vectors with the n x n column-major M.
double dense_form(const Vec& m, const double* x, const double* y, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) s += x[i] * m[i + j * n] * y[j];
  return s;
}

TEST_F(DenseEigen, GenhqlSingleEquation) {
  struct Case {
    double b;
    int32_t ierr;
    const char* line;
  };
  for (const Case& c : {Case{0.0, -3, "     Matrix B is singular or near-singular\n"},
                        Case{-1.0, -2, "     Matrix B is not pos.definite\n"}}) {
    Vec a = {2.0}, b = {c.b}, evl(1, -5.0), evc(1, -5.0), work(2);
    double tol = -1.0;
    int32_t ierr = 0;
    GENHQL(a.data(), b.data(), evl.data(), evc.data(), work.data(), tol, 1, 1, 1, kDenseEigenTerm, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(evl[0], -5.0);
    EXPECT_EQ(printed(),
              std::string("\n\n\n *** ERROR RETURN from  H O B  LIBRARY routine GENHQL\n") + c.line);
  }
  Vec a = {6.0}, b = {4.0}, evl(1), evc(1), work(2);
  double tol = -1.0;
  int32_t ierr = -9;
  GENHQL(a.data(), b.data(), evl.data(), evc.data(), work.data(), tol, 1, 1, 1, kDenseEigenTerm, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(evl[0], 1.5);
  EXPECT_DOUBLE_EQ(evc[0], 0.5);
}

TEST_F(DenseEigen, GenhqlAgreesWithJacobiAndNormalisesByB) {
  // A full 4 x 4 pair (B positive definite) whose first column has a zero
  // below the subdiagonal, and a 3 x 3 one.
  struct Case {
    int n;
    Vec a, b;
  };
  const std::vector<Case> cases = {
      {3, {4, 1, 2, 1, 3, 0.5, 2, 0.5, 5}, {2, 0.5, 0, 0.5, 3, 0.2, 0, 0.2, 1.5}},
      {4,
       {5, 1, 0, 0, 1, 4, 1, 0.3, 0, 1, -2, 1, 0, 0.3, 1, 3},
       {3, 0.1, 0, 0.2, 0.1, 2, 0.3, 0, 0, 0.3, 4, 0.1, 0.2, 0, 0.1, 2.5}},
  };
  for (const Case& c : cases) {
    const int n = c.n;
    for (int32_t isort : {1, 2, 3, 4}) {
      Vec a = c.a, b = c.b, evl(n), evc(n * n), work(2 * n);
      double tol = -1.0;
      int32_t ierr = -9;
      GENHQL(a.data(), b.data(), evl.data(), evc.data(), work.data(), tol, n, n, isort, kDenseEigenTerm,
             ierr);
      ASSERT_EQ(ierr, 0);
      EXPECT_DOUBLE_EQ(tol, 1e-10);
      Vec ja = c.a, jb = c.b, jevl(n), jx(n * n);
      double jtol = 1e-14;
      GENJAC(ja.data(), jb.data(), jevl.data(), jx.data(), jtol, n, n, isort, kDenseEigenTerm, ierr);
      ASSERT_EQ(ierr, 0);
      for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(evl[k], jevl[k], 1e-10) << n << " " << isort << " " << k;
        const double* x = evc.data() + k * n;
        EXPECT_NEAR(dense_form(c.b, x, x, n), 1.0, 1e-12);
        // A x = lambda B x.
        for (int i = 0; i < n; ++i) {
          double ax = 0.0, bx = 0.0;
          for (int j = 0; j < n; ++j) {
            ax += c.a[i + j * n] * x[j];
            bx += c.b[i + j * n] * x[j];
          }
          EXPECT_NEAR(ax, evl[k] * bx, 1e-10);
        }
      }
      // Eigenvalues only, sorted the same way.
      Vec a2 = c.a, b2 = c.b, evl2(n), none(1), work2(2 * n);
      double tol2 = -1.0;
      GENHQL(a2.data(), b2.data(), evl2.data(), none.data(), work2.data(), tol2, n, 1, isort,
             kDenseEigenTerm, ierr);
      ASSERT_EQ(ierr, 0);
      for (int k = 0; k < n; ++k) EXPECT_NEAR(evl2[k], evl[k], 1e-10);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(DenseEigen, FacholDecayTestAndNonPositivePivots) {
  // [1 1; 1 1+1e-12]: the second pivot 1e-12 decays below 1e-10 of its
  // diagonal (near-singular by default, accepted with TOL = 0); [1 2; 2 1]
  // has the pivot -3 (not positive definite at equation 2 either way).
  {
    Vec a = {1, 1, 1, 1 + 1e-12};
    double tol = -1.0;
    int32_t ierr = 0;
    FACHOL(a.data(), tol, 2, kDenseEigenTerm, ierr);
    EXPECT_EQ(ierr, -3);
    EXPECT_DOUBLE_EQ(tol, 1e-10);
    EXPECT_EQ(printed(), "\n\n\n *** ERROR RETURN from  H O B  LIBRARY routine FACHOL\n\n"
                         "     Singular or near-singular matrix  (eqn.    2 )\n");
  }
  {
    Vec a = {1, 1, 1, 1 + 1e-12};
    double tol = 0.0;
    int32_t ierr = 0;
    FACHOL(a.data(), tol, 2, kDenseEigenTerm, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(a[3], 1e-6, 1e-9);
  }
  {
    Vec a = {1, 2, 2, 1};
    double tol = 0.0;
    int32_t ierr = 0;
    FACHOL(a.data(), tol, 2, kDenseEigenTerm, ierr);
    EXPECT_EQ(ierr, -2);
    EXPECT_EQ(printed(), "\n\n\n *** ERROR RETURN from  H O B  LIBRARY routine FACHOL\n\n"
                         "     Matrix is not pos.def.  (eqn.    2 )\n");
  }
}

TEST_F(DenseEigen, QlOfDiagonalAndChain) {
  // A diagonal matrix comes back unchanged with Z = I.
  {
    Vec d = {3.0, -1.0, 2.0}, e = {0.0, 0.0, 0.0}, z(9, 7.0);
    int32_t ierr = -9;
    QLS3DV(d.data(), e.data(), z.data(), 3, kDenseEigenTerm, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(d, (Vec{3.0, -1.0, 2.0}));
    EXPECT_EQ(z, (Vec{1, 0, 0, 0, 1, 0, 0, 0, 1}));
  }
  // The chain tridiag(-1, 2, -1) of order 10: 2 - 2 cos(k pi / 11), with
  // orthonormal eigenvectors; the values alone from QLS3D.
  const int n = 10;
  for (bool vectors : {true, false}) {
    Vec d(n, 2.0), e(n, -1.0), z(n * n);
    e[0] = 0.0;
    int32_t ierr = -9;
    if (vectors) {
      QLS3DV(d.data(), e.data(), z.data(), n, kDenseEigenTerm, ierr);
    } else {
      QLS3D(d.data(), e.data(), n, kDenseEigenTerm, ierr);
    }
    ASSERT_EQ(ierr, 0);
    Vec sorted = d;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 1; k <= n; ++k) {
      EXPECT_NEAR(sorted[k - 1], 2.0 - 2.0 * std::cos(k * std::numbers::pi / 11), 1e-12);
    }
    if (!vectors) continue;
    for (int k = 0; k < n; ++k) {
      const double* x = z.data() + k * n;
      double norm = 0.0;
      for (int i = 0; i < n; ++i) {
        norm += x[i] * x[i];
        double tx = 2.0 * x[i];
        if (i > 0) tx -= x[i - 1];
        if (i < n - 1) tx -= x[i + 1];
        EXPECT_NEAR(tx, d[k] * x[i], 1e-12);
      }
      EXPECT_NEAR(norm, 1.0, 1e-12);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(DenseEigen, TriangularSkylineProducts) {
  // U = [2 1 0; 0 3 4; 0 0 5] in skyline form (column 3 from row 2).
  const Vec u = {2, 1, 3, 4, 5};
  const DenseEigenIVec msky = {1, 3, 5};
  const Vec x = {1, 2, 3};
  int32_t ierr = -9;
  Vec y(3, -1.0), s(3);
  TSKYMB(u.data(), x.data(), y.data(), s.data(), msky.data(), 3, 1, 1, 1, kDenseEigenTerm, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(y, (Vec{4, 18, 15}));  // U x
  TSKYMB(u.data(), x.data(), y.data(), s.data(), msky.data(), 3, 1, 1, 2, kDenseEigenTerm, ierr);
  EXPECT_EQ(y, (Vec{2, 7, 23}));  // U^T x
  // ICODE 22 with one vector: the product stays in S, Y is untouched.
  Vec y22(3, -1.0), s22(3);
  TSKYMB(u.data(), x.data(), y22.data(), s22.data(), msky.data(), 3, 1, 1, 22, kDenseEigenTerm, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(y22, Vec(3, -1.0));
  EXPECT_EQ(s22, (Vec{2, 7, 23}));
  // Back and forward substitution undo the products.
  Vec ux = {4, 18, 15}, utx = {2, 7, 23};
  SKYBCK(u.data(), ux.data(), msky.data(), 3, 1);
  SKYFWD(u.data(), utx.data(), msky.data(), 3, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(ux[i], x[i], 1e-14);
    EXPECT_NEAR(utx[i], x[i], 1e-14);
  }
  // Illegal code and inconsistent pointers.
  TSKYMB(u.data(), x.data(), y.data(), s.data(), msky.data(), 3, 1, 1, 3, kDenseEigenTerm, ierr);
  EXPECT_EQ(ierr, -1);
  const DenseEigenIVec bad = {1, 3, 7};
  TSKYMB(u.data(), x.data(), y.data(), s.data(), bad.data(), 3, 1, 1, 1, kDenseEigenTerm, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(),
            "\n\n\n *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE TSKYMB\n\n"
            "     ILLEGAL PARAMETER(S) :  M, N, IFLAG =       3       1       3\n"
            "\n\n\n *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE TSKYMB\n"
            "     MSKY IN ERROR :  I, MSKY(I-1), MSKY(I) =       3       3       7\n");
}

TEST_F(DenseEigen, LanczosOperatorWithCholeskyFactorOfA) {
  // IFLAG 6: Y = U_A^-T B U_A^-1 X with A = U_A^T U_A from the U above and a
  // diagonal B; checked by applying U_A^T to Y and U_A to Z.
  const Vec u = {2, 1, 3, 4, 5};
  const DenseEigenIVec msky = {1, 3, 5};
  Vec a = u;
  const Vec b = {1.0, 2.0, 3.0};
  Vec x = {1, 2, 3}, y(3), z(3);
  int32_t ierr = -9;
  SPSMM(a.data(), b.data(), x.data(), y.data(), z.data(), msky.data(), 3, 3, 2, 6, kDenseEigenTerm, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(x, (Vec{1, 2, 3}));
  Vec uz(3), s(3), uty(3);
  TSKYMB(u.data(), z.data(), uz.data(), s.data(), msky.data(), 3, 1, 1, 1, kDenseEigenTerm, ierr);
  TSKYMB(u.data(), y.data(), uty.data(), s.data(), msky.data(), 3, 1, 1, 2, kDenseEigenTerm, ierr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(uz[i], x[i], 1e-13);             // U_A z = x
    EXPECT_NEAR(uty[i], b[i] * z[i], 1e-13);     // U_A^T y = B z
  }
  // Flags 1 to 4 need a factorised B.
  SPSMM(a.data(), b.data(), x.data(), y.data(), z.data(), msky.data(), 3, 2, 2, 4, kDenseEigenTerm, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "\n\n\n *** ERROR return from  H O B library routine  SPSMM\n"
                       "     Illegal parameter(s) - IFLAG, KSA, KSB =     4    2    2\n");
}

}  // namespace
}  // namespace zanto
