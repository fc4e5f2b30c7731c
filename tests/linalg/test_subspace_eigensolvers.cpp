// Eigensolvers of the matrix library: subspace iteration (MSSIT, SPRSIT) and
// truncated Lanczos (LANCZ2, SPRLAN) on skyline and sparse storage. The
// chain matrix tridiag(-1, 2, -1) with a diagonal B, held diagonal or stored
// like A, goes through all four solvers against a dense reference that the
// test computes by Jacobi rotations; shifts, locking, the direct path of
// small problems, the count-only calls and the input errors with their
// messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "linalg/lanczos_eigensolvers.h"
#include "linalg/sparse_control.h"
#include "linalg/sparse_setup.h"
#include "linalg/subspace_eigensolvers.h"
#include "support/sparse_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using Vec = std::vector<double>;
constexpr I32 kEigsolTerm = 6;

// Dense column-major matrix of order n.
struct EigsolDense {
  I32 n;
  Vec a;
  explicit EigsolDense(I32 n_) : n(n_), a(static_cast<size_t>(n_) * n_, 0.0) {}
  double& operator()(I32 i, I32 j) { return a[static_cast<size_t>(j - 1) * n + i - 1]; }
  double operator()(I32 i, I32 j) const { return a[static_cast<size_t>(j - 1) * n + i - 1]; }
};

EigsolDense eigsol_chain(I32 n) {
  EigsolDense k(n);
  for (I32 i = 1; i <= n; ++i) {
    k(i, i) = 2.0;
    if (i > 1) k(i, i - 1) = k(i - 1, i) = -1.0;
  }
  return k;
}

// Eigenvalues of A x = lambda diag(b) x (b > 0), all of them, ascending:
// cyclic Jacobi rotations on diag(b)^-1/2 A diag(b)^-1/2.
Vec eigsol_reference(const EigsolDense& a, const Vec& b) {
  const I32 n = a.n;
  EigsolDense c(n);
  for (I32 i = 1; i <= n; ++i)
    for (I32 j = 1; j <= n; ++j) c(i, j) = a(i, j) / std::sqrt(b[i - 1] * b[j - 1]);
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0.0;
    for (I32 p = 1; p <= n; ++p)
      for (I32 q = p + 1; q <= n; ++q) off += c(p, q) * c(p, q);
    if (off < 1e-30) break;
    for (I32 p = 1; p <= n; ++p)
      for (I32 q = p + 1; q <= n; ++q) {
        if (std::fabs(c(p, q)) < 1e-300) continue;
        const double theta = (c(q, q) - c(p, p)) / (2.0 * c(p, q));
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double cs = 1.0 / std::sqrt(t * t + 1), sn = t * cs;
        for (I32 k = 1; k <= n; ++k) {
          const double ckp = c(k, p), ckq = c(k, q);
          c(k, p) = cs * ckp - sn * ckq;
          c(k, q) = sn * ckp + cs * ckq;
        }
        for (I32 k = 1; k <= n; ++k) {
          const double cpk = c(p, k), cqk = c(q, k);
          c(p, k) = cs * cpk - sn * cqk;
          c(q, k) = sn * cpk + cs * cqk;
        }
      }
  }
  Vec ev(n);
  for (I32 i = 1; i <= n; ++i) ev[i - 1] = c(i, i);
  std::sort(ev.begin(), ev.end());
  return ev;
}

// Skyline copy of a dense banded matrix (profile from the first non-zero).
struct EigsolSkyline {
  Vec sm;
  std::vector<I32> msky;
};

EigsolSkyline eigsol_skyline(const EigsolDense& a, const EigsolDense& profile) {
  EigsolSkyline s;
  for (I32 j = 1; j <= a.n; ++j) {
    I32 first = j;
    for (I32 i = 1; i <= j; ++i)
      if (profile(i, j) != 0.0) {
        first = i;
        break;
      }
    for (I32 i = first; i <= j; ++i) s.sm.push_back(a(i, j));
    s.msky.push_back(static_cast<I32>(s.sm.size()));
  }
  return s;
}

// The sparse structure of a band matrix (one equation per vertex) through
// the set-up's own ordering, tree and row structure.
struct EigsolSparse : SparseSymbolic {
  explicit EigsolSparse(I32 n, I32 band = 1)
      : SparseSymbolic(sparse_unit_weights(n, band_elements(n, band))) {
    std::vector<I32> identity(n);
    for (I32 i = 0; i < n; ++i) identity[i] = i + 1;
    order_given(identity);
    trees();
    EXPECT_EQ(ierr, 0);
    rows();
    EXPECT_EQ(ierr, 0);
    // The final maps give the offsets the numeric routines read.
    std::vector<I32> mpar(50, 0), meqmap(2 * static_cast<size_t>(neq), 0);
    SPRMAP(msica.data(), mtrees.data(), meqn.data(), mpar.data(), mspar.data(), meqmap.data());
    // The chain keeps its numbering, so dense and sparse results compare
    // equation by equation.
    for (I32 i = 1; i <= n; ++i) EXPECT_EQ(meqn[i - 1], i);
  }
  // Elements of BAND + 1 consecutive vertices: a band matrix of half
  // bandwidth BAND.
  static SparseElements band_elements(I32 n, I32 band) {
    SparseElements els;
    for (I32 i = 1; i + band <= n; ++i) {
      std::vector<I32> e;
      for (I32 k = 0; k <= band; ++k) e.push_back(i + k);
      els.push_back(e);
    }
    if (els.empty()) {
      std::vector<I32> all;
      for (I32 i = 1; i <= n; ++i) all.push_back(i);
      els.push_back(all);
    }
    return els;
  }
  // SM filled from a dense matrix through the row structure.
  Vec storage(const EigsolDense& a) const {
    const I32 ns_ = ns(), nsub = mspar[14];
    Vec sm(neq + mspar[15], 0.0);
    const I32* xrow = mtrees.data() + 3 * ns_ + 3;
    for (I32 j = 1; j <= ns_; ++j) {
      const I32 ncols = mtrees[j] - mtrees[j - 1];
      const I32 r0 = xrow[j - 1], nrows = xrow[j] - r0;
      I32 pos = msifa[nsub + j - 1];
      for (I32 k = 1; k <= ncols; ++k)
        for (I32 p = k; p <= nrows; ++p) sm[neq + pos++ - 1] = a(msifa[r0 + p - 2], msifa[r0 + k - 2]);
    }
    return sm;
  }
};

enum class EigsolKind { Skyline, Sparse };

struct EigsolRun {
  I32 ierr = 99;
  I32 minf[4] = {-1, -1, -1, -1};
  I32 niv = 0;
  double shift = 0.0;
  Vec evl, rerr, evc;
};

// Half bandwidth of a dense matrix.
I32 eigsol_band(const EigsolDense& a) {
  I32 band = 0;
  for (I32 j = 1; j <= a.n; ++j)
    for (I32 i = 1; i < j; ++i)
      if (a(i, j) != 0.0) band = std::max(band, j - i);
  return std::max(band, 1);
}

// One solver call on A and diag(b) (KSB 2) or diag(b) stored like A (KSB 1).
// RTOL zero takes the solver's defaults.
EigsolRun eigsol_run(EigsolKind kind, const EigsolDense& a, const Vec& b, I32 ksb, double shift,
                     I32 neval, I32 niv, std::vector<I32> mop, I32 iprint = 0,
                     double rtol1 = 0.0, double rtol2 = 0.0) {
  const I32 n = a.n;
  EigsolDense bd(n);
  for (I32 i = 1; i <= n; ++i) bd(i, i) = b[i - 1];
  EigsolRun r;
  r.niv = niv;
  r.shift = shift;
  r.evl.assign(std::max(niv, 1), 0.0);
  r.rerr.assign(std::max(niv, 1), 0.0);
  r.evc.assign(static_cast<size_t>(n) * std::max(niv, 1), 0.0);
  mop.resize(6, 0);
  double rtol[2] = {rtol1, rtol2};
  Vec work(std::max<size_t>(150, static_cast<size_t>(n + 3 * niv) * (niv + 1)), 0.0);
  if (kind == EigsolKind::Skyline) {
    EigsolSkyline sa = eigsol_skyline(a, a);
    EigsolSkyline sb = eigsol_skyline(bd, a);
    const Vec& bb = ksb == 1 ? sb.sm : b;
    MSSIT(sa.sm.data(), bb.data(), rtol, sa.msky.data(), mop.data(), r.minf, r.evl.data(),
          r.rerr.data(), r.evc.data(), work.data(), r.shift, n, neval, r.niv, kEigsolTerm, iprint,
          r.ierr);
  } else {
    EigsolSparse st(n, eigsol_band(a));
    Vec sa = st.storage(a);
    Vec sb = st.storage(bd);
    const Vec& bb = ksb == 1 ? sb : b;
    work.resize(work.size() + st.mspar[16] + n);
    std::vector<I32> msdiag(std::max(st.mspar[13] + 1, n), 0);
    SPRSIT(sa.data(), bb.data(), rtol, st.mspar.data(), st.mtrees.data(), st.msifa.data(),
           mop.data(), r.minf, r.evl.data(), r.rerr.data(), r.evc.data(), work.data(),
           msdiag.data(), r.shift, n, neval, r.niv, kEigsolTerm, iprint, r.ierr);
  }
  return r;
}

Vec eigsol_range(I32 n) {
  Vec b(n);
  for (I32 i = 1; i <= n; ++i) b[i - 1] = i;
  return b;
}

class SubspaceEigensolvers : public TerminalTestBase<> {};

TEST_F(SubspaceEigensolvers, ChainAgreesWithDenseReferenceInEveryForm) {
  constexpr I32 n = 40;
  const EigsolDense a = eigsol_chain(n);
  struct Case {
    const char* what;
    EigsolKind kind;
    Vec b;
    I32 ksb;
    double shift;
    I32 posdef;  // MOP(5)
    I32 lock;    // MOP(6)
    I32 start;   // MOP(3)
  };
  const Vec ones(n, 1.0);
  const Vec range = eigsol_range(n);
  const std::vector<Case> cases = {
      {"skyline, B = I diagonal", EigsolKind::Skyline, ones, 2, 0.0, 2, 0, 1},
      {"skyline, B = diag(1..40) diagonal", EigsolKind::Skyline, range, 2, 0.0, 2, 0, 2},
      {"skyline, B = diag(1..40) stored like A", EigsolKind::Skyline, range, 1, 0.0, 1, 0, 2},
      {"skyline, inverse form, shift 0.95", EigsolKind::Skyline, ones, 2, 0.95, 1, 0, 1},
      {"skyline, direct form, shift 0.95, locking", EigsolKind::Skyline, ones, 1, 0.95, 2, 1, 1},
      {"skyline, locking", EigsolKind::Skyline, range, 2, 0.0, 1, 1, 2},
      {"sparse, B = I diagonal", EigsolKind::Sparse, ones, 2, 0.0, 2, 0, 1},
      {"sparse, B = diag(1..40) diagonal", EigsolKind::Sparse, range, 2, 0.0, 1, 0, 2},
      {"sparse, B = diag(1..40) stored like A", EigsolKind::Sparse, range, 1, 0.0, 2, 0, 2},
      {"sparse, inverse form, shift 0.95", EigsolKind::Sparse, ones, 1, 0.95, 1, 0, 1},
      {"sparse, direct form, locking", EigsolKind::Sparse, range, 2, 0.0, 2, 1, 1},
  };
  constexpr I32 neval = 5, niv = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec ref = eigsol_reference(a, c.b);
    // The NEVAL reference values nearest to the shift.
    Vec want = ref;
    std::stable_sort(want.begin(), want.end(), [&](double x, double y) {
      return std::fabs(x - c.shift) < std::fabs(y - c.shift);
    });
    EigsolRun r = eigsol_run(c.kind, a, c.b, c.ksb, c.shift, neval, niv, {1, c.ksb, c.start, 50, c.posdef, c.lock});
    ASSERT_EQ(r.ierr, 0) << printed();
    EXPECT_GE(r.minf[0], neval);
    EXPECT_EQ(r.minf[2], 0);
    const I32 below = static_cast<I32>(std::count_if(ref.begin(), ref.end(), [&](double v) { return v < c.shift; }));
    EXPECT_EQ(r.minf[1], below);
    for (I32 k = 0; k < neval; ++k) {
      EXPECT_NEAR(r.evl[k], want[k], 1e-8 * std::fabs(want[k])) << "eigenvalue " << k + 1;
      // B-normalised eigenvector and A x = lambda B x.
      const double* x = r.evc.data() + static_cast<size_t>(k) * n;
      double xbx = 0.0, res = 0.0;
      for (I32 i = 1; i <= n; ++i) {
        xbx += x[i - 1] * c.b[i - 1] * x[i - 1];
        double ax = 0.0;
        for (I32 j = 1; j <= n; ++j) ax += a(i, j) * x[j - 1];
        res = std::max(res, std::fabs(ax - r.evl[k] * c.b[i - 1] * x[i - 1]));
      }
      EXPECT_NEAR(xbx, 1.0, 1e-8) << "eigenvector " << k + 1;
      EXPECT_LT(res, 1e-5) << "eigenvector " << k + 1;
    }
    for (I32 k = 1; k < neval; ++k)
      EXPECT_LE(std::fabs(r.evl[k - 1] - c.shift), std::fabs(r.evl[k] - c.shift) + 1e-12);
  }
  EXPECT_EQ(printed(), "");
}

// Locked vectors with many iteration vectors on a stiff, beam-like problem:
// two uncoupled copies of the square of the chain, T^2 (pentadiagonal 1, -4,
// 6, -4, 1 with 5 at both ends), like the two bending planes of a tube.
// Each eigenvalue (2 - 2 cos(k pi / (m + 1)))^2 of T^2 comes twice; the
// spectrum spreads like a beam's (lambda_k ~ k^4). A copy that the start
// vectors miss turns up only after higher values were locked, and the
// solutions with A magnify what the free vectors keep of the locked
// directions; the lowest values must still all come out.
TEST_F(SubspaceEigensolvers, LockingWithManyVectorsOnABeamLikeMatrix) {
  constexpr I32 m = 60, n = 2 * m;
  const EigsolDense t = eigsol_chain(m);
  EigsolDense a(n);
  for (I32 copy = 0; copy < 2; ++copy)
    for (I32 i = 1; i <= m; ++i)
      for (I32 j = std::max(1, i - 2); j <= std::min(m, i + 2); ++j) {
        double sum = 0.0;
        for (I32 k = 1; k <= m; ++k) sum += t(i, k) * t(k, j);
        a(copy * m + i, copy * m + j) = sum;
      }
  const double pi = std::acos(-1.0);
  auto exact = [&](I32 k) {
    // The k-th value overall is the ((k + 1) / 2)-th of T^2.
    const double s = 2.0 - 2.0 * std::cos(((k + 1) / 2) * pi / (m + 1));
    return s * s;
  };
  const Vec ones(n, 1.0);
  struct Case {
    const char* what;
    EigsolKind kind;
    I32 ksb;
    I32 start;  // MOP(3)
    I32 neval, niv;
  };
  const std::vector<Case> cases = {
      {"sparse, B stored like A, renewed start vectors", EigsolKind::Sparse, 1, -1, 20, 40},
      {"sparse, B stored like A, 15 values", EigsolKind::Sparse, 1, -1, 15, 30},
      {"sparse, B diagonal, random start vectors", EigsolKind::Sparse, 2, 1, 20, 40},
      {"skyline, B stored like A, diagonal-ratio start vectors", EigsolKind::Skyline, 1, 2, 20, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The tolerances the eigenvalue analysis passes by default.
    EigsolRun r = eigsol_run(c.kind, a, ones, c.ksb, 0.0, c.neval, c.niv,
                             {1, c.ksb, c.start, 50, 1, 1}, 0, 1e-8, 1e-8);
    ASSERT_EQ(r.ierr, 0) << printed();
    EXPECT_GE(r.minf[0], c.neval);
    for (I32 k = 1; k <= c.neval; ++k) {
      EXPECT_NEAR(r.evl[k - 1], exact(k), 1e-7 * exact(k)) << "eigenvalue " << k;
      const double* x = r.evc.data() + static_cast<size_t>(k - 1) * n;
      double xbx = 0.0, res = 0.0, ax_max = 0.0;
      for (I32 i = 1; i <= n; ++i) {
        xbx += x[i - 1] * x[i - 1];
        double ax = 0.0;
        for (I32 j = 1; j <= n; ++j) ax += a(i, j) * x[j - 1];
        res = std::max(res, std::fabs(ax - r.evl[k - 1] * x[i - 1]));
        ax_max = std::max(ax_max, std::fabs(ax));
      }
      EXPECT_NEAR(xbx, 1.0, 1e-8) << "eigenvector " << k;
      EXPECT_LT(res, 1e-4 * ax_max) << "eigenvector " << k;
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SubspaceEigensolvers, SmallProblemsAreSolvedDirectly) {
  // Order 5: all five eigenvalues 2 - 2 cos(k pi / 6) whatever NIV asks.
  const EigsolDense a = eigsol_chain(5);
  for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
    for (I32 posdef : {1, 2}) {
      EigsolRun r = eigsol_run(kind, a, Vec(5, 1.0), 1, 0.0, 2, 8, {1, 1, 1, 0, posdef, 0});
      ASSERT_EQ(r.ierr, 0) << printed();
      EXPECT_EQ(r.niv, 5);
      EXPECT_EQ(r.minf[0], 5);
      for (I32 k = 1; k <= 5; ++k)
        EXPECT_NEAR(r.evl[k - 1], 2.0 - 2.0 * std::cos(k * M_PI / 6.0), 1e-12);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SubspaceEigensolvers, OneEquationReturnsTheQuotientWithoutReport) {
  EigsolDense a(1);
  a(1, 1) = 6.0;
  for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
    EigsolRun r = eigsol_run(kind, a, {4.0}, 2, 2.0, 1, 1, {1, 2, 1, 0, 2, 0}, 1);
    ASSERT_EQ(r.ierr, 0);
    EXPECT_DOUBLE_EQ(r.evl[0], 1.5);
    EXPECT_DOUBLE_EQ(r.evc[0], 0.5);
    EXPECT_EQ(r.minf[0], 1);
    EXPECT_EQ(r.minf[1], 1);
    // A massless single equation has no finite eigenvalue.
    r = eigsol_run(kind, a, {0.0}, 1, 0.0, 1, 1, {1, 1, 1, 0, 1, 0}, -1);
    EXPECT_EQ(r.ierr, -7);
  }
  // The header only: no iteration and no final report.
  const std::string out = printed();
  EXPECT_NE(out.find("PRINT from  H O B  library routine MSSIT"), std::string::npos);
  EXPECT_EQ(out.find("Leaving"), std::string::npos);
}

TEST_F(SubspaceEigensolvers, CountOnlyCallFactorisesAndCounts) {
  // 2 - 2 cos(k pi / 41) < 0.95 for k = 1..13.
  const EigsolDense a = eigsol_chain(40);
  for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
    EigsolRun r = eigsol_run(kind, a, Vec(40, 1.0), 2, 0.95, 0, 0, {1, 2, 1, 0, 1, 0}, 1);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.minf[1], 13);
    EXPECT_EQ(r.minf[0], 0);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SubspaceEigensolvers, InputErrorsAndTheirMessages) {
  const EigsolDense a = eigsol_chain(10);
  struct Case {
    const char* what;
    I32 neval, niv;
    std::vector<I32> mop;
    Vec b;
    I32 ierr;
    std::string lines;
  };
  const std::string head = "\n\n\n *** ERROR return from  H O B  library routine MSSIT\n";
  const std::string illegal = "     Illegal or inconsistent input parameters\n";
  const std::vector<Case> cases = {
      {"NEVAL 0 with KSA -1", 0, 4, {-1, 2, 1, 0, 1, 0}, Vec(10, 1.0), -1,
       head + illegal + "     KSA =   -1  and  NEVAL =    0  are inconsistent\n"},
      {"NEVAL = NIV > 1", 3, 3, {1, 2, 1, 0, 1, 0}, Vec(10, 1.0), -1,
       head + illegal + "     NEVAL =    3     NIV =    3\n"},
      {"storage code", 2, 4, {2, 2, 1, 0, 1, 0}, Vec(10, 1.0), -1,
       head + illegal + "     Storage code :  KSA =    2\n"},
      {"all-zero diagonal B", 2, 4, {1, 2, 1, 0, 1, 0}, Vec(10, 0.0), -7,
       head + "     Problem has no finite eigenvalues\n"},
      {"NIV above the finite eigenvalues", 2, 4, {1, 2, 1, 0, 1, 0},
       {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, -1,
       head + illegal + "     Parameter  NIV (=    4 ) exceeds the number of\n"
                        "     finite eigenvalues (=    3 )\n"},
      {"indefinite B with the direct form", 2, 4, {1, 2, 1, 0, 2, 0},
       {1, 1, -1, 1, 1, 1, 1, 1, 1, 1}, -3, head + "     Matrix B is indefinite\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EigsolRun r = eigsol_run(EigsolKind::Skyline, a, c.b, 2, 0.0, c.neval, c.niv, c.mop);
    EXPECT_EQ(r.ierr, c.ierr);
    EXPECT_EQ(printed(), c.lines);
  }
  // A negative print level silences the messages.
  EigsolRun r = eigsol_run(EigsolKind::Sparse, a, Vec(10, 0.0), 2, 0.0, 2, 4, {1, 2, 1, 0, 1, 0}, -1);
  EXPECT_EQ(r.ierr, -7);
  EXPECT_EQ(printed(), "");
}

TEST_F(SubspaceEigensolvers, IterationLimitKeepsTheConvergedLeadingValues) {
  // One iteration cannot converge a 40-equation chain: with random start
  // vectors nothing is accepted (error -6) and the final report still runs.
  const EigsolDense a = eigsol_chain(40);
  EigsolRun r = eigsol_run(EigsolKind::Skyline, a, Vec(40, 1.0), 2, 0.0, 3, 8, {1, 2, 1, 1, 2, 0}, 1);
  EXPECT_EQ(r.ierr, -6);
  EXPECT_EQ(r.minf[3], 1);
  const std::string out = printed();
  EXPECT_NE(out.find("     No eigenvalues accepted (after   1 iterations\n"), std::string::npos);
  EXPECT_NE(out.find("     Leaving MSSIT\n"), std::string::npos);
  EXPECT_NE(out.find("     Requested eignevalues     :    3\n"), std::string::npos);
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

TEST_F(SubspaceEigensolvers, RenewedLastVectorStillConvergesToTheSameValues) {
  // A negative start code renews the last right-hand side from the third
  // iteration on (more than five vectors); the result must not change.
  const EigsolDense a = eigsol_chain(40);
  const Vec b = eigsol_range(40);
  const Vec ref = eigsol_reference(a, b);
  for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
    EigsolRun r = eigsol_run(kind, a, b, 2, 0.0, 4, 8, {1, 2, -1, 60, 1, 0});
    ASSERT_EQ(r.ierr, 0) << printed();
    EXPECT_GE(r.minf[3], 3);
    for (I32 k = 0; k < 4; ++k) EXPECT_NEAR(r.evl[k], ref[k], 1e-8 * ref[k]);
  }
}

TEST_F(SubspaceEigensolvers, HeaderAndFinalReportLayout) {
  const EigsolDense a = eigsol_chain(10);
  EigsolRun r = eigsol_run(EigsolKind::Skyline, a, Vec(10, 1.0), 2, 0.0, 2, 4, {1, 2, 1, 30, 1, 1}, 1);
  ASSERT_EQ(r.ierr, 0);
  const std::string frame = "     " + std::string(43, '*') + "\n";
  const std::string out = printed();
  const std::string head = "1\n" + frame +
                           "     PRINT from  H O B  library routine MSSIT\n"
                           "          general eigenproblem by\n"
                           "          SUBSPACE ITERATION\n" +
                           frame +
                           "\n"
                           "     Matrix dimension  :   10\n"
                           "     Average bandwidth :    1\n"
                           "     Form of B-matrix  :  diagonal\n"
                           "     Start vector code         :    1\n"
                           "     Requested eignevalues     :    2\n"
                           "     No. of iteration vectors  :    4\n"
                           "     Max. number of iterations :   30\n"
                           "     Pos.def. indicator        :    1\n"
                           "\n"
                           "     Shift value               : 0.000E+00\n"
                           "     Converged eigenvectors are excluded from iteration\n";
  EXPECT_EQ(out.substr(0, head.size()), head);
  EXPECT_NE(out.find("\n\n\n\n" + frame + "     Leaving MSSIT\n" + frame + "\n"
                     "     No. of eigenvalues accepted           :"),
            std::string::npos);
  EXPECT_NE(out.find("     No. of zero elements in diag.(B)      :    0\n"), std::string::npos);
  EXPECT_NE(out.find("     Limit for relative eigenvalue error   : 1.000E-10\n"), std::string::npos);
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

TEST_F(SubspaceEigensolvers, SparseToFullCopiesAndRefuses) {
  const EigsolDense a = eigsol_chain(4);
  EigsolSparse st(4);
  const Vec sm = st.storage(a);
  Vec full(16, -1.0);
  I32 ierr = 99;
  SPRCNV(sm.data(), full.data(), st.mspar.data(), st.mtrees.data(), st.msifa.data(), 4, 1,
         kEigsolTerm, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(full, a.a);
  SPRCNV(Vec{1, 2, 3, 4}.data(), full.data(), st.mspar.data(), st.mtrees.data(),
         st.msifa.data(), 4, 2, kEigsolTerm, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(full, (Vec{1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4}));
  EXPECT_EQ(printed(), "");
  struct Case {
    I32 n, form, ierr;
  };
  // Each refusal leaves the control array in error state, which the next
  // call refuses in turn; the first two cases start from a sound state.
  const I32 sound = st.mspar[0];
  for (const Case& c : {Case{4, 3, -2}, Case{3, 1, -3}, Case{4, 1, -1}}) {
    if (c.ierr != -1) st.mspar[0] = sound;
    SPRCNV(sm.data(), full.data(), st.mspar.data(), st.mtrees.data(), st.msifa.data(), c.n,
           c.form, kEigsolTerm, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(st.mspar[0], -11);
    EXPECT_NE(printed().find(" *** ERROR from SPRCNV"), std::string::npos);
  }
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

struct EigsolLanczos {
  I32 ierr = 99;
  I32 minf[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  double shift = 0.0;
  Vec evl, v;
};

// One Lanczos call on A and diag(b) (KSB 2) or diag(b) stored like A (KSB 1).
EigsolLanczos eigsol_lanczos(EigsolKind kind, const EigsolDense& a, const Vec& b, I32 ksb,
                             double shift, I32 neval, I32 nevec, I32 maxlan, std::vector<I32> mop,
                             I32 iprint = 0) {
  const I32 n = a.n;
  EigsolDense bd(n);
  for (I32 i = 1; i <= n; ++i) bd(i, i) = b[i - 1];
  EigsolLanczos r;
  r.shift = shift;
  const size_t h = static_cast<size_t>(std::max(maxlan, 1));
  r.evl.assign(h, 0.0);
  Vec rerr(h, 0.0);
  r.v.assign(static_cast<size_t>(n) * h, 0.0);
  Vec w(2 * static_cast<size_t>(n), 0.0);
  Vec work(h * (h + 7), 0.0);
  std::vector<I32> iwork(2 * h, 0);
  mop.resize(6, 0);
  double rtol[2] = {0.0, 0.0};
  if (kind == EigsolKind::Skyline) {
    EigsolSkyline sa = eigsol_skyline(a, a);
    EigsolSkyline sb = eigsol_skyline(bd, a);
    Vec bb = std::abs(ksb) == 1 ? sb.sm : b;
    LANCZ2(sa.sm.data(), bb.data(), rtol, sa.msky.data(), mop.data(), r.minf, r.evl.data(),
           rerr.data(), r.v.data(), w.data(), work.data(), iwork.data(), r.shift, n, neval, nevec,
           maxlan, kEigsolTerm, iprint, r.ierr);
  } else {
    EigsolSparse st(n);
    Vec sa = st.storage(a);
    Vec bb = std::abs(ksb) == 1 ? st.storage(bd) : b;
    work.resize(std::max<size_t>(work.size(), st.mspar[16]));
    iwork.resize(2 * h + st.mspar[12] + n + st.mspar[13] + 1);
    SPRLAN(sa.data(), bb.data(), rtol, st.mspar.data(), st.mtrees.data(), st.msifa.data(),
           mop.data(), r.minf, r.evl.data(), rerr.data(), r.v.data(), w.data(), work.data(),
           iwork.data(), r.shift, n, neval, nevec, maxlan, kEigsolTerm, iprint, r.ierr);
  }
  return r;
}

// Checks the NEVAL leading pairs against the reference nearest to SHIFT:
// values to 1e-8 relative, B-normalised vectors with A x = lambda B x.
void eigsol_expect_pairs(const EigsolDense& a, const Vec& b, double shift, I32 neval,
                         const double* evl, const double* evc, bool vectors) {
  const I32 n = a.n;
  Vec want = eigsol_reference(a, b);
  std::stable_sort(want.begin(), want.end(), [&](double x, double y) {
    return std::fabs(x - shift) < std::fabs(y - shift);
  });
  for (I32 k = 0; k < neval; ++k) {
    EXPECT_NEAR(evl[k], want[k], 1e-8 * std::fabs(want[k])) << "eigenvalue " << k + 1;
    if (!vectors) continue;
    const double* x = evc + static_cast<size_t>(k) * n;
    double xbx = 0.0, res = 0.0;
    for (I32 i = 1; i <= n; ++i) {
      xbx += x[i - 1] * b[i - 1] * x[i - 1];
      double ax = 0.0;
      for (I32 j = 1; j <= n; ++j) ax += a(i, j) * x[j - 1];
      res = std::max(res, std::fabs(ax - evl[k] * b[i - 1] * x[i - 1]));
    }
    EXPECT_NEAR(xbx, 1.0, 1e-8) << "eigenvector " << k + 1;
    EXPECT_LT(res, 1e-5) << "eigenvector " << k + 1;
  }
}

TEST_F(SubspaceEigensolvers, AllFourSolversAgreeOnTheSameMatrices) {
  constexpr I32 n = 40, neval = 5;
  const EigsolDense a = eigsol_chain(n);
  const Vec ones(n, 1.0);
  const Vec range = eigsol_range(n);
  struct Case {
    const char* what;
    Vec b;
    I32 ksb;
    double shift;
    I32 lock;   // subspace MOP(6)
    I32 ksr;    // Lanczos reorthogonalisation
    I32 start;  // Lanczos start vector: 1 random, 2 diagonal of B, 3 ones
  };
  const std::vector<Case> cases = {
      {"B = I diagonal", ones, 2, 0.0, 0, 1, 1},
      {"B = diag(1..40) diagonal", range, 2, 0.0, 1, -1, 2},
      {"B = diag(1..40) stored like A", range, 1, 0.0, 0, 2, 2},
      // A - 1.0 B has a singular leading minor for both B (tridiag(-1, 1,
      // -1) has det 0 at order 2, A - diag(1..40) at order 3), which no
      // factorisation without pivoting passes: shift 0.95 instead.
      {"B = I diagonal, shift 0.95", ones, 2, 0.95, 1, 1, 3},
      {"B = diag(1..40) diagonal, shift 0.95", range, 2, 0.95, 0, -2, 1},
      {"B = diag(1..40) stored like A, shift 0.95", range, 1, 0.95, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Vec> values;
    for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
      SCOPED_TRACE(kind == EigsolKind::Skyline ? "subspace, skyline" : "subspace, sparse");
      EigsolRun r = eigsol_run(kind, a, c.b, c.ksb, c.shift, neval, 2 * neval,
                               {1, c.ksb, 1, 50, 1, c.lock});
      ASSERT_EQ(r.ierr, 0) << printed();
      EXPECT_GE(r.minf[0], neval);
      eigsol_expect_pairs(a, c.b, c.shift, neval, r.evl.data(), r.evc.data(), true);
      values.emplace_back(r.evl.begin(), r.evl.begin() + neval);
    }
    for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
      SCOPED_TRACE(kind == EigsolKind::Skyline ? "Lanczos, skyline" : "Lanczos, sparse");
      // A shifted A is indefinite: the operator then takes the factor of B.
      const I32 kpd = c.shift == 0.0 ? 1 : 2;
      EigsolLanczos r = eigsol_lanczos(kind, a, c.b, c.ksb, c.shift, neval, neval, 30,
                                       {1, c.ksb, c.start, c.ksr, 2, kpd});
      ASSERT_EQ(r.ierr, 0) << printed();
      EXPECT_GE(r.minf[0], neval);
      EXPECT_EQ(r.minf[4], neval);
      // The eigenvalues below the shift are counted by the factorisation
      // of A - SHIFT B (L D L^T only).
      if (kpd == 2) {
        const Vec ref = eigsol_reference(a, c.b);
        EXPECT_EQ(r.minf[3], std::count_if(ref.begin(), ref.end(), [&](double x) { return x < c.shift; }));
      }
      eigsol_expect_pairs(a, c.b, c.shift, neval, r.evl.data(), r.v.data(), true);
      values.emplace_back(r.evl.begin(), r.evl.begin() + neval);
    }
    for (const Vec& vals : values) {
      for (I32 k = 0; k < neval; ++k) EXPECT_NEAR(vals[k], values[0][k], 1e-8 * std::fabs(values[0][k]));
      for (I32 k = 1; k < neval; ++k)
        EXPECT_LE(std::fabs(vals[k - 1] - c.shift), std::fabs(vals[k] - c.shift) + 1e-12);
    }
  }
  EXPECT_EQ(printed(), "");
}

// An unstable structure: the chain less c I, c = 2 - 2 cos(pi / 41) +
// 0.0095, has one negative eigenvalue, -0.0095 with B = I (with B =
// diag(1..40) the reference gives it; by the law of inertia it is again
// the only one). The factorisation
// counts it, and every form, with and without a shift, returns it with its
// sign among the values nearest the shift.
TEST_F(SubspaceEigensolvers, EigenvaluesBelowTheShiftKeepTheirSign) {
  constexpr I32 n = 40;
  const Vec ones(n, 1.0);
  const Vec range = eigsol_range(n);
  struct Case {
    const char* what;
    EigsolKind kind;
    Vec b;
    I32 ksb;
    double shift;
    I32 posdef;  // MOP(5)
    I32 lock;    // MOP(6)
  };
  const std::vector<Case> cases = {
      {"skyline, inverse form", EigsolKind::Skyline, ones, 2, 0.0, 1, 0},
      {"skyline, inverse form, B stored like A", EigsolKind::Skyline, range, 1, 0.0, 1, 0},
      {"skyline, inverse form, shift 0.001", EigsolKind::Skyline, ones, 2, 0.001, 1, 0},
      {"skyline, direct form", EigsolKind::Skyline, ones, 2, 0.0, 2, 0},
      {"sparse, inverse form, locking", EigsolKind::Sparse, ones, 2, 0.0, 1, 1},
      {"sparse, inverse form, shift 0.001, locking", EigsolKind::Sparse, range, 1, 0.001, 1, 1},
      {"sparse, direct form", EigsolKind::Sparse, range, 2, 0.0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EigsolDense a = eigsol_chain(n);
    const double offset = 2.0 - 2.0 * std::cos(std::numbers::pi / (n + 1)) + 0.0095;
    for (I32 i = 1; i <= n; ++i) a(i, i) -= offset;
    const Vec ref = eigsol_reference(a, c.b);
    ASSERT_LT(ref[0], 0.0);
    ASSERT_GT(ref[1], 0.0);
    if (c.b == ones) {
      EXPECT_NEAR(ref[0], -0.0095, 1e-12);
    }
    EigsolRun r = eigsol_run(c.kind, a, c.b, c.ksb, c.shift, 3, 8, {1, c.ksb, 1, 50, c.posdef, c.lock});
    ASSERT_EQ(r.ierr, 0) << printed();
    EXPECT_EQ(r.minf[1], std::count_if(ref.begin(), ref.end(), [&](double x) { return x < c.shift; }));
    ASSERT_GE(r.minf[0], 3);
    eigsol_expect_pairs(a, c.b, c.shift, 3, r.evl.data(), r.evc.data(), true);
    // Lanczos on the factor of B (L D L^T of A - SHIFT B, which counts the
    // values below the shift) returns them with their sign as well.
    for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
      if (kind != c.kind) continue;
      EigsolLanczos l = eigsol_lanczos(kind, a, c.b, c.ksb, c.shift, 3, 3, 30,
                                       {1, c.ksb, 1, 1, 2, 2});
      ASSERT_EQ(l.ierr, 0) << printed();
      EXPECT_EQ(l.minf[3], r.minf[1]);
      eigsol_expect_pairs(a, c.b, c.shift, 3, l.evl.data(), l.v.data(), true);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SubspaceEigensolvers, LanczosEdgeCases) {
  // One equation: A/B, the vector 1/sqrt(B), no final report.
  EigsolDense one(1);
  one(1, 1) = 6.0;
  for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
    EigsolLanczos r = eigsol_lanczos(kind, one, {4.0}, 2, 2.0, 1, 1, 1, {1, 2, 1, 1, 1, 2}, 1);
    ASSERT_EQ(r.ierr, 0);
    EXPECT_DOUBLE_EQ(r.evl[0], 1.5);
    EXPECT_DOUBLE_EQ(r.v[0], 0.5);
    EXPECT_EQ(r.minf[0], 1);
    EXPECT_EQ(r.minf[3], 1);
  }
  std::string out = printed();
  EXPECT_NE(out.find("     Print from  H O B  library routine LANCZ2\n"), std::string::npos);
  EXPECT_NE(out.find("     Print from  H O B  library routine SPRLAN\n"), std::string::npos);
  EXPECT_EQ(out.find("Leaving"), std::string::npos);
  // A massless single equation.
  EigsolLanczos r = eigsol_lanczos(EigsolKind::Skyline, one, {0.0}, 2, 0.0, 1, 1, 1, {1, 2, 1, 1, 1, 2});
  EXPECT_EQ(r.ierr, -4);
  EXPECT_EQ(printed(), "\n\n\n *** ERROR return from  H O B  library routine LANCZ2\n"
                       "     Problem has no finite eigenvalues (N=1)\n");

  const EigsolDense a = eigsol_chain(40);
  const Vec ones(40, 1.0);
  // NEVAL = 0: factorisation and the count below the shift only
  // (2 - 2 cos(k pi / 41) < 0.95 for k = 1..13).
  for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
    r = eigsol_lanczos(kind, a, ones, 2, 0.95, 0, 0, 10, {1, 2, 1, 1, 2, 2});
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.minf[3], 13);
    EXPECT_EQ(r.minf[0], 0);
  }
  EXPECT_EQ(printed(), "");
  // A shift below 1e-24 is no shift: no warning of the positive definite
  // operator, and it comes back as 0.
  r = eigsol_lanczos(EigsolKind::Skyline, a, ones, 2, 5e-25, 3, 3, 20, {1, 2, 1, 1, 2, 1});
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.shift, 0.0);
  eigsol_expect_pairs(a, ones, 0.0, 3, r.evl.data(), r.v.data(), true);
  EXPECT_EQ(printed(), "");
  // A nonzero shift with the positive definite operator warns; the
  // Cholesky factorisation of the indefinite A - SHIFT B then fails.
  r = eigsol_lanczos(EigsolKind::Skyline, a, ones, 2, 1.0, 3, 3, 20, {1, 2, 1, 1, 2, 1});
  EXPECT_EQ(r.ierr, -2);
  out = printed();
  EXPECT_NE(out.find(" *** WARNING from  H O B  library routine LANCZ2\n"
                     "     Nonzero shift may render A non-positive definite\n"
                     "     and cause an error during Cholesky factorization\n"),
            std::string::npos);
  EXPECT_NE(out.find("     Error during factorization of matrix A\n"), std::string::npos);

  // Input checks: every failing one is reported.
  struct Case {
    const char* what;
    EigsolKind kind;
    I32 neval, nevec, maxlan;
    std::vector<I32> mop;
    I32 ierr;
    std::string lines;
  };
  const std::string head = "\n\n\n *** ERROR return from  H O B  library routine ";
  const std::string illegal = "     Illegal or inconsistent input parameters\n";
  const std::vector<Case> cases = {
      {"KSA 2 with NEVAL 0", EigsolKind::Skyline, 0, 0, 10, {2, 2, 1, 1, 2, 2}, -1,
       head + "LANCZ2\n" + illegal + "     Check parameters KSA and NEVAL =     2     0\n"},
      {"MAXLAN above N, KEX out of range", EigsolKind::Sparse, 5, 5, 41, {1, 2, 1, 1, 6, 2}, -1,
       head + "SPRLAN\n" + illegal + "     Parameter KEX (=     6 ) out of range\n" + head +
           "SPRLAN\n" + illegal + "     Check parameters NEVAL, NEVEC and MAXLAN =     5     5    41\n"},
      {"storage codes", EigsolKind::Skyline, 5, 5, 20, {4, 2, 1, 1, 2, 2}, -1,
       head + "LANCZ2\n" + illegal + "     Storage codes :  KSA =     4     KSB =     2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r = eigsol_lanczos(c.kind, a, ones, 2, 0.0, c.neval, c.nevec, c.maxlan, c.mop);
    EXPECT_EQ(r.ierr, c.ierr);
    EXPECT_EQ(printed(), c.lines);
  }
}

TEST_F(SubspaceEigensolvers, LanczosMasslessEquationsCutTheFiniteValues) {
  // Only equations 1..3 of ten carry mass: three finite eigenvalues, the
  // infinite ones give theta = 0 and are not converted.
  const EigsolDense a = eigsol_chain(10);
  Vec b(10, 0.0);
  b[0] = b[1] = b[2] = 1.0;
  EigsolLanczos r = eigsol_lanczos(EigsolKind::Skyline, a, b, 2, 0.0, 5, 5, 10, {1, 2, 1, 1, 1, 1});
  EXPECT_EQ(r.ierr, 1);
  EXPECT_EQ(r.minf[0], 3);
  EXPECT_EQ(r.minf[5], 7);
  EXPECT_NE(printed().find("     Problem has only    3  finite eigenvalues\n"), std::string::npos);
  // N < 25 with MAXLAN = N: T is solved once, at step N, where it spans
  // the whole space.
  EXPECT_EQ(r.minf[6], 1);
  EXPECT_EQ(r.minf[2], 10);
  // The returned pairs satisfy A x = lambda B x.
  for (I32 m = 0; m < r.minf[4]; ++m) {
    const double* x = r.v.data() + static_cast<size_t>(m) * 10;
    for (I32 i = 1; i <= 10; ++i) {
      double ax = 0.0;
      for (I32 j = 1; j <= 10; ++j) ax += a(i, j) * x[j - 1];
      EXPECT_NEAR(ax, r.evl[m] * b[i - 1] * x[i - 1], 1e-8) << m << " " << i;
    }
  }
}

TEST_F(SubspaceEigensolvers, LanczosReportsLayout) {
  const EigsolDense a = eigsol_chain(30);
  EigsolLanczos r = eigsol_lanczos(EigsolKind::Skyline, a, Vec(30, 1.0), 2, 0.0, 2, 2, 20,
                                   {1, 2, 1, -1, 2, 1}, 3);
  ASSERT_EQ(r.ierr, 0);
  const std::string frame = "     " + std::string(43, '*') + "\n";
  const std::string out = printed();
  const std::string head = "1\n" + frame +
                           "     Print from  H O B  library routine LANCZ2\n"
                           "     (General eigenproblem by truncated Lanczos)\n" +
                           frame +
                           "\n"
                           "     Matrix dimension  :   30\n"
                           "     Average bandwidth :    1\n"
                           "     Form of B-matrix  :  diagonal\n"
                           "     Start vector code        :    1\n"
                           "     Factorization indicator  :    1\n"
                           "     Parameter KEX            :    2\n"
                           "     Reorthogonalization code :   -1\n"
                           "     Requested eigenvalues    :    2\n"
                           "     Requested eigenvectors   :    2\n"
                           "     Max. number of steps     :   20\n"
                           "     Shift value              : 0.000E+00\n";
  EXPECT_EQ(out.substr(0, head.size()), head);
  EXPECT_NE(out.find("\n\n\n\n" + frame + "     Lanczos step no.    2\n" + frame), std::string::npos);
  EXPECT_NE(out.find("\n\n\n\n" + frame + "     Leaving LANCZ2\n" + frame + "\n"
                     "     No. of \"good\" eigenvalues             :"),
            std::string::npos);
  EXPECT_NE(out.find("     No. of restarts                       :       0\n"), std::string::npos);
  EXPECT_NE(out.find("     Relative eigenvalue tolerance    : 1.000E-10\n"), std::string::npos);
}

TEST_F(SubspaceEigensolvers, LanczosRestartsAfterABreakdown) {
  // A = B = I: every Lanczos vector spans an invariant subspace of H = I,
  // so each step breaks down and restarts from a fresh vector. Ten
  // equations, ten steps: nine restarts and one solution of T at step 10,
  // all ten eigenvalues 1.
  EigsolDense a(10);
  for (I32 i = 1; i <= 10; ++i) a(i, i) = 1.0;
  for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
    EigsolLanczos r = eigsol_lanczos(kind, a, Vec(10, 1.0), 2, 0.0, 3, 3, 10, {1, 2, 1, 1, 2, 1});
    ASSERT_EQ(r.ierr, 0) << printed();
    EXPECT_EQ(r.minf[9], 9);
    EXPECT_EQ(r.minf[6], 1);
    for (I32 k = 0; k < 3; ++k) EXPECT_NEAR(r.evl[k], 1.0, 1e-12);
  }
  // Thirty equations and the first solution due at step 15: the eleventh
  // breakdown, at step 11, ends the run.
  EigsolDense big(30);
  for (I32 i = 1; i <= 30; ++i) big(i, i) = 1.0;
  EigsolLanczos r = eigsol_lanczos(EigsolKind::Skyline, big, Vec(30, 1.0), 2, 0.0, 15, 15, 20,
                                   {1, 2, 1, 1, 2, 1});
  EXPECT_EQ(r.ierr, -8);
  EXPECT_EQ(printed(), "\n\n\n *** ERROR return from  H O B  library routine LANCZ2\n"
                       "     Breakdown! - 11th restart required in step no.   11\n");
}

// The chain of order N (2 on the diagonal, -1 beside it) with unit masses
// on a few equations only: the finite eigenvalues are those of the
// stiffness condensed to the massed equations, the inverse of the
// flexibility there. The chain's flexibility is its discrete Green's
// function, (K^-1)_ij = min(i, j) (N + 1 - max(i, j)) / (N + 1); the values
// are 1 / mu for the eigenvalues mu of that flexibility, ascending.
Vec eigsol_condensed_values(I32 n, const std::vector<I32>& massed) {
  const I32 p = static_cast<I32>(massed.size());
  EigsolDense f(p);
  for (I32 r = 1; r <= p; ++r) {
    for (I32 c = 1; c <= p; ++c) {
      const I32 i = massed[r - 1];
      const I32 j = massed[c - 1];
      f(r, c) = static_cast<double>(std::min(i, j)) * (n + 1 - std::max(i, j)) / (n + 1);
    }
  }
  Vec mu = eigsol_reference(f, Vec(p, 1.0));
  Vec lambda;
  for (auto it = mu.rbegin(); it != mu.rend(); ++it) lambda.push_back(1.0 / *it);
  return lambda;
}

// A x = lambda B x with B = diag(b), B-normalised, for NCOL pairs.
void eigsol_expect_residuals(const EigsolDense& a, const Vec& b, I32 ncol, const double* evl,
                             const double* evc) {
  const I32 n = a.n;
  for (I32 k = 0; k < ncol; ++k) {
    const double* x = evc + static_cast<size_t>(k) * n;
    double xbx = 0.0, res = 0.0;
    for (I32 i = 1; i <= n; ++i) {
      xbx += x[i - 1] * b[i - 1] * x[i - 1];
      double ax = 0.0;
      for (I32 j = 1; j <= n; ++j) ax += a(i, j) * x[j - 1];
      res = std::max(res, std::fabs(ax - evl[k] * b[i - 1] * x[i - 1]));
    }
    EXPECT_NEAR(xbx, 1.0, 1e-8) << "eigenvector " << k + 1;
    EXPECT_LT(res, 1e-8) << "eigenvector " << k + 1;
  }
}

TEST_F(SubspaceEigensolvers, MassOnFewEquationsGivesThoseModesOrARefusal) {
  // Twelve equations, mass on 3, 7 and 10 only: three finite eigenvalues,
  // whatever the form of B. Three iteration vectors seek all three; a
  // fourth vector is refused as exceeding them (B stored like A used to go
  // on and fail on a singular projected matrix).
  constexpr I32 n = 12;
  const std::vector<I32> massed = {3, 7, 10};
  Vec b(n, 0.0);
  for (I32 i : massed) b[i - 1] = 1.0;
  const EigsolDense a = eigsol_chain(n);
  const Vec want = eigsol_condensed_values(n, massed);
  struct Case {
    const char* what;
    EigsolKind kind;
    I32 ksb;
  };
  const std::vector<Case> cases = {
      {"skyline, B stored like A", EigsolKind::Skyline, 1},
      {"skyline, B diagonal", EigsolKind::Skyline, 2},
      {"sparse, B stored like A", EigsolKind::Sparse, 1},
      {"sparse, B diagonal", EigsolKind::Sparse, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (I32 lock : {0, 1}) {
      EigsolRun r = eigsol_run(c.kind, a, b, c.ksb, 0.0, 3, 3, {1, c.ksb, 1, 50, 1, lock});
      ASSERT_EQ(r.ierr, 0) << printed();
      ASSERT_EQ(r.minf[0], 3);
      EXPECT_EQ(r.minf[2], n - 3);
      for (I32 k = 0; k < 3; ++k) EXPECT_NEAR(r.evl[k], want[k], 1e-9 * want[k]) << k;
      eigsol_expect_residuals(a, b, 3, r.evl.data(), r.evc.data());
    }
    EigsolRun r = eigsol_run(c.kind, a, b, c.ksb, 0.0, 2, 4, {1, c.ksb, 1, 50, 1, 0});
    EXPECT_EQ(r.ierr, -1);
    const std::string name = c.kind == EigsolKind::Skyline ? "MSSIT" : "SPRSIT";
    EXPECT_EQ(printed(), "\n\n\n *** ERROR return from  H O B  library routine " + name +
                             "\n     Illegal or inconsistent input parameters\n"
                             "     Parameter  NIV (=    4 ) exceeds the number of\n"
                             "     finite eigenvalues (=    3 )\n");
  }
  // With vectors fewer than the finite values, NEVAL = NIV stays refused.
  EigsolRun r = eigsol_run(EigsolKind::Skyline, a, b, 1, 0.0, 2, 2, {1, 1, 1, 50, 1, 0});
  EXPECT_EQ(r.ierr, -1);
  EXPECT_NE(printed().find("     NEVAL =    2     NIV =    2\n"), std::string::npos);
}

TEST_F(SubspaceEigensolvers, VectorsSpanningTheWholeSpaceSolveTheFullProblem) {
  // Masses 1e4 and 1e-4 in turn (translations beside small rotational
  // inertias) spread the eigenvalues over about nine decades; twelve
  // vectors for twelve equations used to fail in the first projection,
  // taken for singular. The full problem is solved instead: the values
  // against Jacobi rotations of the scaled matrix, the pairs by residual.
  constexpr I32 n = 12;
  Vec spread(n);
  for (I32 i = 0; i < n; ++i) spread[i] = i % 2 == 0 ? 1e4 : 1e-4;
  EigsolDense shifted = eigsol_chain(n);
  // 0.1 below the chain's least eigenvalue 2 - 2 cos(pi / 13): one value
  // below zero, which the inverse form cannot give and the direct form
  // gives with its sign.
  const double offset = 2.0 - 2.0 * std::cos(std::numbers::pi / (n + 1)) + 0.1;
  for (I32 i = 1; i <= n; ++i) shifted(i, i) -= offset;
  struct Case {
    const char* what;
    EigsolKind kind;
    I32 ksb;
    bool indefinite;
  };
  const std::vector<Case> cases = {
      {"skyline, B stored like A", EigsolKind::Skyline, 1, false},
      {"skyline, B diagonal", EigsolKind::Skyline, 2, false},
      {"sparse, B stored like A", EigsolKind::Sparse, 1, false},
      {"sparse, B diagonal", EigsolKind::Sparse, 2, false},
      {"skyline, indefinite A", EigsolKind::Skyline, 2, true},
      {"sparse, indefinite A", EigsolKind::Sparse, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const EigsolDense a = c.indefinite ? shifted : eigsol_chain(n);
    const Vec b = c.indefinite ? Vec(n, 1.0) : spread;
    const Vec want = eigsol_reference(a, b);
    if (!c.indefinite) {
      ASSERT_GT(want[n - 1] / want[0], 1e8);
    }
    EigsolRun r = eigsol_run(c.kind, a, b, c.ksb, 0.0, 6, 12, {1, c.ksb, -1, 50, 1, 0});
    ASSERT_EQ(r.ierr, 0) << printed();
    EXPECT_EQ(r.minf[0], n);
    EXPECT_EQ(r.minf[1], c.indefinite ? 1 : 0);
    eigsol_expect_pairs(a, b, 0.0, 6, r.evl.data(), r.evc.data(), true);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SubspaceEigensolvers, LanczosStopsWhenItsKrylovSpaceIsExhausted) {
  // Thirty equations (T solved on the schedule, not only at the last
  // step), mass on equations 4, 15 and 26 only: H has three nonzero
  // eigenvalues, so the Krylov space is exhausted within four steps. Its
  // values are then exact and accepted there, instead of no value at all
  // when the schedule never saw two solutions agree.
  constexpr I32 n = 30;
  const std::vector<I32> massed = {4, 15, 26};
  Vec b(n, 0.0);
  for (I32 i : massed) b[i - 1] = 1.0;
  const EigsolDense a = eigsol_chain(n);
  const Vec want = eigsol_condensed_values(n, massed);
  for (EigsolKind kind : {EigsolKind::Skyline, EigsolKind::Sparse}) {
    SCOPED_TRACE(kind == EigsolKind::Skyline ? "skyline" : "sparse");
    EigsolLanczos r = eigsol_lanczos(kind, a, b, 2, 0.0, 3, 3, 9, {1, 2, -1, -1, 2, 2});
    ASSERT_GE(r.ierr, 0) << printed();
    ASSERT_EQ(r.minf[0], 3);
    EXPECT_LE(r.minf[2], 4);
    std::vector<double> got(r.evl.begin(), r.evl.begin() + 3);
    for (I32 k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 1e-9 * want[k]) << k;
    eigsol_expect_residuals(a, b, 3, r.evl.data(), r.v.data());
  }
  printed();
}

}  // namespace
}  // namespace zanto
