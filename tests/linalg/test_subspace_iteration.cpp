// Subspace iteration on skyline matrices: the chain matrix tridiag(-1, 2, -1)
// whose eigenvalues are 2 - 2 cos(k pi / (N + 1)), by the direct path for
// small problems and by the iteration in both forms of the reduced problem,
// with a diagonal and a skyline B, with a shift; the count-only call, the
// one-equation call, the input errors with their messages, the pseudo-random
// vectors and the generalised Jacobi method.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "base/views.h"
#include "linalg/dense_eigenproblems.h"
#include "linalg/subspace_iteration.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using std::int32_t;
using Vec = std::vector<double>;
using SubspaceIVec = std::vector<int32_t>;

constexpr int32_t kSubspaceTerm = 6;

// The chain matrix of order n in skyline form: column i holds A(i-1,i) = -1
// (from i = 2) and A(i,i) = 2.
struct Chain {
  Vec sm;
  SubspaceIVec msky;
};

Chain chain(int32_t n) {
  Chain c;
  for (int32_t i = 1; i <= n; ++i) {
    if (i > 1) c.sm.push_back(-1.0);
    c.sm.push_back(2.0);
    c.msky.push_back(static_cast<int32_t>(c.sm.size()));
  }
  return c;
}

// A diagonal matrix of order n held in the chain's skyline profile.
Vec skyline_diagonal(const Chain& c, double value) {
  Vec b(c.sm.size(), 0.0);
  for (int32_t p : c.msky) b[p - 1] = value;
  return b;
}

double chain_eigenvalue(int32_t k, int32_t n) {
  return 2.0 - 2.0 * std::cos(k * std::numbers::pi / (n + 1));
}

// (A x)(i) of the chain matrix.
double chain_times(const double* x, int32_t i, int32_t n) {
  double v = 2.0 * x[i - 1];
  if (i > 1) v -= x[i - 2];
  if (i < n) v -= x[i];
  return v;
}

struct SubspaceResult {
  SubspaceIVec minf = SubspaceIVec(4, -7);
  Vec evl, rerr, evc;
  double shift = 0.0;
  int32_t ierr = -99;
  Vec rtol = {0.0, 0.0, 0.0};
};

// SSSIT on the chain of order n, less `offset` on its diagonal, with
// B = b_value I (diagonal, or skyline when skyline_b), work space as the
// callers book it.
SubspaceResult solve_chain(int32_t n, int32_t neval, int32_t niv, SubspaceIVec mop, double b_value,
                   bool skyline_b, double shift = 0.0, double offset = 0.0) {
  Chain c = chain(n);
  for (int32_t p : c.msky) c.sm[p - 1] -= offset;
  Vec b = skyline_b ? skyline_diagonal(c, b_value) : Vec(n, b_value);
  mop[1] = skyline_b ? 1 : 2;
  SubspaceResult r;
  r.evl.assign(niv, 0.0);
  r.rerr.assign(niv, 0.0);
  r.evc.assign(static_cast<std::size_t>(n) * niv, 0.0);
  const std::size_t nw = std::max<std::size_t>(
      {std::size_t(niv) * (niv + n), 3 * std::size_t(niv) * niv + n, 114});
  Vec work(nw, 0.0);
  r.shift = shift;
  SSSIT(c.sm.data(), b.data(), r.rtol.data(), c.msky.data(), mop.data(), r.minf.data(),
        r.evl.data(), r.rerr.data(), r.evc.data(), work.data(), r.shift, n, neval, niv, kSubspaceTerm, 0,
        r.ierr);
  return r;
}

class SubspaceIteration : public TerminalTest {};

TEST_F(SubspaceIteration, DirectPathForSmallProblems) {
  // N = 2: eigenvalues 1 and 3 of [2 -1; -1 2], no iteration, errors 0.
  for (int32_t form : {1, 2}) {
    const SubspaceResult r = solve_chain(2, 1, 2, {1, 2, 1, 50, form}, 1.0, false);
    ASSERT_EQ(r.ierr, 0) << form;
    EXPECT_NEAR(r.evl[0], 1.0, 1e-12) << form;
    EXPECT_NEAR(r.evl[1], 3.0, 1e-12) << form;
    EXPECT_EQ(r.minf[0], 2);
    EXPECT_EQ(r.minf[3], 0);
    EXPECT_EQ(r.rerr[0], 0.0);
    // The eigenvector of 1 is (1, 1) up to scale and sign.
    EXPECT_NEAR(r.evc[0], r.evc[1], 1e-12);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SubspaceIteration, ChainEigenvaluesByIteration) {
  struct Case {
    const char* what;
    SubspaceIVec mop;
    double b_value;
    bool skyline_b;
  };
  const std::vector<Case> cases = {
      {"inverse form, random start", {1, 2, 1, 50, 1}, 1.0, false},
      {"direct form, random start", {1, 2, 1, 50, 2}, 1.0, false},
      {"inverse form, diagonal-ratio start, renewed", {1, 2, -2, 50, 1}, 1.0, false},
      {"skyline B = 2 I halves the eigenvalues", {1, 1, 2, 50, 1}, 2.0, true},
      {"diagonal B = 2 I, direct form", {1, 2, 1, 50, 2}, 2.0, false},
  };
  const int32_t n = 10;
  for (const Case& c : cases) {
    const SubspaceResult r = solve_chain(n, 3, 6, c.mop, c.b_value, c.skyline_b);
    ASSERT_EQ(r.ierr, 0) << c.what;
    EXPECT_GE(r.minf[0], 3) << c.what;
    EXPECT_GE(r.minf[3], 1) << c.what;
    for (int32_t k = 1; k <= 3; ++k) {
      EXPECT_NEAR(r.evl[k - 1], chain_eigenvalue(k, n) / c.b_value, 1e-8) << c.what << k;
      const double* x = r.evc.data() + (k - 1) * n;
      double xbx = 0.0;
      double residual = 0.0;
      for (int32_t i = 1; i <= n; ++i) {
        xbx += c.b_value * x[i - 1] * x[i - 1];
        residual = std::max(residual, std::fabs(chain_times(x, i, n) -
                                                r.evl[k - 1] * c.b_value * x[i - 1]));
      }
      EXPECT_NEAR(xbx, 1.0, 1e-8) << c.what << k;
      // Eigenvalues converge to 1e-10, vectors to about its square root.
      EXPECT_LT(residual, 1e-5) << c.what << k;
    }
    // The default tolerances are returned.
    EXPECT_DOUBLE_EQ(r.rtol[0], 1e-10);
    EXPECT_DOUBLE_EQ(r.rtol[1], 1e-10);
    EXPECT_DOUBLE_EQ(r.rtol[2], 1e-12);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SubspaceIteration, ShiftGivesAbsoluteValuesNearestFirstAndCountsThoseBelow) {
  // Eigenvalues of the N = 10 chain: 0.081, 0.317, 0.690, 1.169, ...; from
  // 0.5 the nearest are 0.317, 0.690, 0.081; two lie below it.
  const int32_t n = 10;
  const SubspaceResult r = solve_chain(n, 3, 6, {1, 2, 1, 50, 1}, 1.0, false, 0.5);
  ASSERT_EQ(r.ierr, 0);
  EXPECT_EQ(r.minf[1], 2);
  EXPECT_NEAR(r.evl[0], chain_eigenvalue(2, n), 1e-8);
  EXPECT_NEAR(r.evl[1], chain_eigenvalue(3, n), 1e-8);
  EXPECT_NEAR(r.evl[2], chain_eigenvalue(1, n), 1e-8);
}

// An unstable structure: the chain less a multiple of B has its lowest
// eigenvalue at -0.0095, below minus the shift 0.001 of the buckling and
// bifurcation checks, where the shifted inverse form has no positive
// definite projection. Every form and B must return it negative, counted
// below the shift; the values nearest the shift first:
// 2 - 2 cos(2 pi / 41) - c = 0.0081 before -0.0095.
TEST_F(SubspaceIteration, EigenvalueBelowMinusTheShiftKeepsItsSign) {
  const int32_t n = 40;
  const double shift = sp(0.001);
  struct Case {
    const char* what;
    SubspaceIVec mop;
    double b_value;
    bool skyline_b;
  };
  const std::vector<Case> cases = {
      {"inverse form, diagonal B, renewed", {1, 2, -2, 50, 1}, 1.0, false},
      {"inverse form, skyline B = I", {1, 1, 1, 50, 1}, 1.0, true},
      {"direct form, diagonal B", {1, 2, 1, 50, 2}, 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // (chain - offset I) x = lambda b I x: lambda_k = (chain_k - offset) / b.
    const double offset = chain_eigenvalue(1, n) + 0.0095 * c.b_value;
    const SubspaceResult r = solve_chain(n, 3, 8, c.mop, c.b_value, c.skyline_b, shift, offset);
    ASSERT_EQ(r.ierr, 0) << printed();
    EXPECT_EQ(r.minf[1], 1);
    ASSERT_GE(r.minf[0], 3);
    std::vector<double> want;
    for (int32_t k = 1; k <= n; ++k) want.push_back((chain_eigenvalue(k, n) - offset) / c.b_value);
    std::stable_sort(want.begin(), want.end(), [&](double x, double y) {
      return std::fabs(x - shift) < std::fabs(y - shift);
    });
    EXPECT_NEAR(want[1], -0.0095, 1e-12);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.evl[k], want[k], 1e-8) << k;
  }
}

TEST_F(SubspaceIteration, CountOnlyAndSingleEquation) {
  // NEVAL = 0 with KSA = 1: shift 1.5 on the N = 2 chain leaves one
  // eigenvalue (1) below it; A comes back shifted and factorised.
  {
    Chain c = chain(2);
    Vec b = {1.0, 1.0};
    SubspaceIVec mop = {1, 2, 1, 50, 1};
    SubspaceIVec minf(4, -7);
    Vec rtol(3, 0.0), evl(2), rerr(2), evc(4), work(114);
    double shift = 1.5;
    int32_t ierr = -99;
    SSSIT(c.sm.data(), b.data(), rtol.data(), c.msky.data(), mop.data(), minf.data(), evl.data(),
          rerr.data(), evc.data(), work.data(), shift, 2, 0, 2, kSubspaceTerm, 1, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(minf, (SubspaceIVec{0, 1, 0, 0}));
    EXPECT_DOUBLE_EQ(c.sm[0], 0.5);  // the first pivot of A - 1.5 I
    EXPECT_EQ(printed(), "");        // no reports without eigenvalues
  }
  // N = 1 with KSA = -1: A / B and 1 / sqrt(B); the shift is dropped.
  {
    Vec a = {6.0}, b = {4.0};
    SubspaceIVec msky = {1};
    SubspaceIVec mop = {-1, 2, 1, 50, 1};
    SubspaceIVec minf(4, -7);
    Vec rtol(3, 0.0), evl(1), rerr(1), evc(1), work(114);
    double shift = 2.0;
    int32_t ierr = -99;
    SSSIT(a.data(), b.data(), rtol.data(), msky.data(), mop.data(), minf.data(), evl.data(),
          rerr.data(), evc.data(), work.data(), shift, 1, 1, 1, kSubspaceTerm, 0, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(evl[0], 1.5);
    EXPECT_DOUBLE_EQ(evc[0], 0.5);
    EXPECT_EQ(minf[0], 1);
    EXPECT_EQ(minf[1], 1);  // 1.5 lies below the shift 2 as passed
  }
}

TEST_F(SubspaceIteration, InputErrors) {
  const std::string error = "\n\n\n *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE SSSIT\n"
                            "     ILLEGAL OR INCONSISTENT INPUT PARAMETERS\n";
  struct Case {
    const char* what;
    int32_t n, neval, niv, ksa;
    int zeros;  // zero entries of a diagonal B of ones
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"N = 0", 0, 1, 2, 1, 0, error + "     DIMENSION TOO SMALL ( N =    0 )\n"},
      {"NEVAL = NIV = 3", 10, 3, 3, 1, 0, error + "     NEVAL =    3     NIV =    3\n"},
      {"NIV above the finite eigenvalues", 10, 3, 6, 1, 7,
       error + "     PARAMETER  NIV (=    6 ) EXCEEDS THE NUMBER OF\n"
               "     FINITE EIGENVALUES (=    3 )\n"},
      {"N = 0 and KSA = 3 print together", 0, 1, 2, 3, 0,
       error + "     DIMENSION TOO SMALL ( N =    0 )\n" + error +
           "     STORAGE CODE :  KSA =    3\n"},
      {"NEVAL = 0 with KSA = -1", 10, 0, 2, -1, 0,
       error + "     KSA =   -1  AND  NEVAL =    0  ARE INCONSISTENT\n"},
  };
  for (const Case& c : cases) {
    Chain ch = chain(std::max(c.n, 1));
    Vec b(std::max(c.n, 1), 1.0);
    for (int z = 0; z < c.zeros; ++z) b[z] = 0.0;
    SubspaceIVec mop = {c.ksa, 2, 1, 50, 1};
    SubspaceIVec minf(4, 0);
    Vec rtol(3, 0.0), evl(c.niv), rerr(c.niv), evc(std::size_t(std::max(c.n, 1)) * c.niv),
        work(1000);
    double shift = 0.0;
    int32_t ierr = 0;
    SSSIT(ch.sm.data(), b.data(), rtol.data(), ch.msky.data(), mop.data(), minf.data(),
          evl.data(), rerr.data(), evc.data(), work.data(), shift, c.n, c.neval, c.niv, kSubspaceTerm, 0,
          ierr);
    EXPECT_EQ(ierr, -1) << c.what;
    EXPECT_EQ(printed(), c.expected) << c.what;
  }
  // Print level below 0 silences the messages.
  {
    Chain ch = chain(1);
    Vec b(1, 1.0);
    SubspaceIVec mop = {1, 2, 1, 50, 1};
    SubspaceIVec minf(4, 0);
    Vec rtol(3, 0.0), evl(2), rerr(2), evc(2), work(114);
    double shift = 0.0;
    int32_t ierr = 0;
    SSSIT(ch.sm.data(), b.data(), rtol.data(), ch.msky.data(), mop.data(), minf.data(),
          evl.data(), rerr.data(), evc.data(), work.data(), shift, 0, 1, 2, kSubspaceTerm, -1, ierr);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(SubspaceIteration, IterationLimit) {
  // Two iterations on the N = 40 chain accept nothing (code 25); seven
  // accept two of the three wanted: the warning keeps them, valid.
  const int32_t n = 40;
  const SubspaceResult none = solve_chain(n, 3, 5, {1, 2, 1, 2, 1}, 1.0, false);
  EXPECT_EQ(none.ierr, -6);
  EXPECT_EQ(none.minf[0], 0);
  EXPECT_NE(printed().find("     NO EIGENVALUES ACCEPTED  (AFTER   2 ITERATIONS"),
            std::string::npos);
  const SubspaceResult some = solve_chain(n, 3, 5, {1, 2, 1, 7, 1}, 1.0, false);
  EXPECT_EQ(some.ierr, 1);
  ASSERT_EQ(some.minf[0], 2);
  EXPECT_EQ(some.minf[3], 7);
  for (int32_t k = 1; k <= 2; ++k) EXPECT_NEAR(some.evl[k - 1], chain_eigenvalue(k, n), 1e-9);
  EXPECT_EQ(printed(), "\n\n\n *** WARNING FROM  H O B  LIBRARY ROUTINE SSSIT\n"
                       "     ONLY    2  EIGENVALUES ACCEPTED\n"
                       "     IN    7  ITERATIONS\n"
                       "     (THE REQUESTED NUMBER WAS    3  )\n");
}

TEST(SubspaceSupport, RanvecSeedZeroAndRange) {
  Vec from_zero(1000), from_pi(1000);
  double s0 = 0.0;
  double s1 = 0.3141592653589793;
  RANVEC(from_zero.data(), s0, 1000);
  RANVEC(from_pi.data(), s1, 1000);
  EXPECT_EQ(from_zero, from_pi);
  EXPECT_EQ(s0, from_zero.back());  // the seed runs on
  for (double v : from_zero) {
    EXPECT_GT(v, -0.5);
    EXPECT_LE(v, 0.5);
  }
  // Hand calculation of the first value for N = 1000: 0.3141592653589793^2
  // / 1000 * 10 = 9.8696e-4, times 10^4 = 9.8696..., whose fraction 0.8696
  // lies above 0.5 and gives 0.8696 - 1.
  const double d = 0.3141592653589793 * 0.3141592653589793 / 1000 * 10 * 10000;
  EXPECT_NEAR(from_zero[0], d - 9.0 - 1.0, 1e-12);
}

TEST(SubspaceSupport, SkydgbCountsZeroAndNegativeDiagonal) {
  Vec diag = {1.0, 0.0, -2.0, 0.0, 3.0};
  int32_t nzero = -1, nneg = -1;
  SKYDGB(diag.data(), nullptr, 5, 2, nzero, nneg);
  EXPECT_EQ(nzero, 2);
  EXPECT_EQ(nneg, -1);
}

class GeneralisedJacobi : public TerminalTest {};

TEST_F(GeneralisedJacobi, DimensionAndTolerance) {
  Vec a(1), b(1), eig(1), x(1);
  double tol = 1e-10;
  int32_t ierr = 0;
  GENJAC(a.data(), b.data(), eig.data(), x.data(), tol, 1001, 1001, 2, kSubspaceTerm, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "\n\n\n *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE GENJAC\n"
                       "     MATRIX DIMENSION ( N =  1001 ) OUT OF RANGE\n");

  // A tolerance below 1e-15 becomes 1e-12; the 3 x 3 pair below has the
  // eigenvalues 1, 2, 3 (A = diag(2, 6, 12), B = diag(2, 3, 4)).
  Vec a3 = {2, 0, 0, 0, 6, 0, 0, 0, 12};
  Vec b3 = {2, 0, 0, 0, 3, 0, 0, 0, 4};
  Vec e3(3), x3(9);
  tol = 1e-16;
  GENJAC(a3.data(), b3.data(), e3.data(), x3.data(), tol, 3, 3, 4, kSubspaceTerm, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_DOUBLE_EQ(tol, 1e-12);
  EXPECT_NEAR(e3[0], 3.0, 1e-14);  // mode 4: largest magnitude first
  EXPECT_NEAR(e3[2], 1.0, 1e-14);
  EXPECT_NEAR(x3[2] * x3[2] * 4.0, 1.0, 1e-14);  // x^T B x = 1

  Vec ab = {1.0}, bb = {0.0}, eb(1), xb(1);
  GENJAC(ab.data(), bb.data(), eb.data(), xb.data(), tol, 1, 1, 2, kSubspaceTerm, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_NE(printed().find("BREAKDOWN OF ALGORITHM  -  IS  B  POS.DEFINITE ?"),
            std::string::npos);
}

}  // namespace
}  // namespace zanto
