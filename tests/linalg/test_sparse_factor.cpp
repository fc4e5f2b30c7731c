// Sparse LDL-transposed factorisation (SPRFC1) and substitutions (SPRFS1,
// SPRBS1) on structures built by the sparse set-up, against the skyline
// solver and against residuals computed in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "linalg/skyline_solver.h"
#include "linalg/sparse_control.h"
#include "linalg/sparse_factor.h"
#include "linalg/sparse_ordering.h"
#include "linalg/sparse_substitution.h"
#include "linalg/sparse_tree.h"
#include "support/dense_kernel_paths.h"
#include "support/sparse_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using SparseFactorModel = SparseModel;

// The sparse set-up from the element lists on: ordering, tree, row
// structure. Every array is exactly as long as the set-up says.
struct Structure : SparseSymbolic {
  // ORDER empty: the set-up's own ordering; otherwise the given one.
  Structure(const SparseFactorModel& m, const std::vector<I32>& order) : SparseSymbolic(m) {
    if (order.empty()) {
      order_by_sprrnm();
    } else {
      order_given(order);
    }
    EXPECT_EQ(ierr, 0);
    trees();
    EXPECT_EQ(ierr, 0);
    rows();
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(mspar[0], 4);
  }
  // Equations of element e (final numbering).
  std::vector<I32> element_equations(I32 e) {
    std::vector<I32> eqs;
    for (I32 v : md.els[e])
      for (I32 a = at(vqp() + v); a < at(vqp() + v + 1); ++a)
        eqs.push_back(meqn[at(vdof() + a) - 1]);
    return eqs;
  }
};

// Dense symmetric matrix, 1-based.
struct SparseFactorDense {
  I32 n;
  std::vector<double> a;
  explicit SparseFactorDense(I32 n_) : n(n_), a(static_cast<size_t>(n_) * n_, 0.0) {}
  double& operator()(I32 i, I32 j) { return a[(j - 1) * static_cast<size_t>(n) + i - 1]; }
};

// Sum of random symmetric element matrices on the structure's elements,
// plus SHIFT on the diagonal; positive semidefinite element matrices when
// SPD, otherwise entries of both signs.
SparseFactorDense element_matrix(Structure& st, std::mt19937& gen, bool spd, double shift) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  SparseFactorDense k(st.neq);
  for (I32 e = 0; e < st.nel; ++e) {
    const auto eqs = st.element_equations(e);
    const I32 h = static_cast<I32>(eqs.size());
    std::vector<double> m(static_cast<size_t>(h) * h);
    for (auto& x : m) x = u(gen);
    for (I32 i = 0; i < h; ++i)
      for (I32 j = 0; j <= i; ++j) {
        double s = 0.0;
        if (spd) {
          for (I32 q = 0; q < h; ++q) s += m[i * h + q] * m[j * h + q];
        } else {
          s = m[i * h + j] + m[j * h + i];
        }
        k(eqs[i], eqs[j]) += s;
        if (i != j) k(eqs[j], eqs[i]) += s;
      }
  }
  std::uniform_real_distribution<double> d(0.5, 1.5);
  for (I32 i = 1; i <= st.neq; ++i) k(i, i) += shift * d(gen);
  return k;
}

// The factor storage filled from a dense matrix through the row structure
// and trapezoid pointers of the set-up.
std::vector<double> factor_storage(const Structure& st, SparseFactorDense& a) {
  const I32 neq = st.neq, ns = st.ns(), nsub = st.mspar[14];
  std::vector<double> sm(neq + st.mspar[15], -77.0);
  const I32* xrow = st.mtrees.data() + 3 * ns + 3;  // 0-based view: xrow[j-1]
  for (I32 j = 1; j <= ns; ++j) {
    const I32 ncols = st.mtrees[j] - st.mtrees[j - 1];
    const I32 r0 = xrow[j - 1], nrows = xrow[j] - r0;
    I32 pos = st.msifa[nsub + j - 1];
    for (I32 k = 1; k <= ncols; ++k)
      for (I32 p = k; p <= nrows; ++p)
        sm[neq + pos++ - 1] = a(st.msifa[r0 + p - 2], st.msifa[r0 + k - 2]);
  }
  return sm;
}

struct Numeric {
  std::vector<double> sm;
  double tol[3];
  std::vector<I32> iwork;
  std::vector<double> rwork;
  I32 ierr = 99;
};

// FACTOR_SHORT: the factor storage is announced that many entries shorter.
Numeric factorise(Structure& st, SparseFactorDense& a, double tol1, I32 factor_short = 0) {
  Numeric nu{factor_storage(st, a), {tol1, -1.0, -1.0}, {}, {}, 99};
  nu.iwork.assign(std::max(st.mspar[13] + 1, st.mspar[12]), -3);
  nu.rwork.assign(std::max(st.mspar[16], st.mspar[13]), -5.0);
  st.mspar[15] -= factor_short;
  SPRFC1(st.mspar.data(), st.mtrees.data(), st.msifa.data(), nu.sm.data(), nu.tol,
         nu.iwork.data(), nu.rwork.data(), 6, nu.ierr);
  st.mspar[15] += factor_short;
  return nu;
}

void solve_sparse_factor(Structure& st, Numeric& nu, double* b, I32 ldb, I32 nrhs, I32& ierr) {
  SPRFS1(st.mspar.data(), st.mtrees.data(), st.msifa.data(), nu.sm.data(), b, ldb, nrhs,
         nu.iwork.data(), nu.rwork.data(), 6, ierr);
  if (ierr != 0) return;
  SPRBS1(st.mspar.data(), st.mtrees.data(), st.msifa.data(), nu.sm.data(), b, ldb, nrhs,
         nu.iwork.data(), nu.rwork.data(), 6, ierr);
}

// Skyline factorisation of the full matrix: negative pivots and log|det|.
void skyline(SparseFactorDense& a, I32& nneg, double& logdet) {
  const I32 n = a.n;
  std::vector<I32> msky(n);
  std::vector<double> sm(static_cast<size_t>(n) * (n + 1) / 2);
  for (I32 j = 1; j <= n; ++j) {
    msky[j - 1] = j * (j + 1) / 2;
    for (I32 i = 1; i <= j; ++i) sm[msky[j - 1] - (j - i) - 1] = a(i, j);
  }
  std::vector<double> b(n, 0.0);
  I32 ierr = 0;
  nneg = -1;
  SKYSOL(sm.data(), b.data(), msky.data(), 0.0, n, n, 1, -1, 1, nneg, ierr);
  ASSERT_EQ(ierr, 0);
  logdet = 0.0;
  for (I32 j = 1; j <= n; ++j) logdet += std::log(std::fabs(sm[msky[j - 1] - 1]));
}

// Frame of NX x NY nodes in a plane grid with beams along both directions
// and one diagonal per bay; every node is one vertex of DOFS equations.
SparseFactorModel frame(I32 nx, I32 ny, I32 dofs) {
  SparseFactorModel m;
  m.nv = nx * ny;
  m.weight.assign(m.nv + 1, dofs);
  auto node = [&](I32 i, I32 j) { return 1 + i + nx * j; };
  for (I32 j = 0; j < ny; ++j)
    for (I32 i = 0; i < nx; ++i) {
      if (i + 1 < nx) m.els.push_back({node(i, j), node(i + 1, j)});
      if (j + 1 < ny) m.els.push_back({node(i, j), node(i, j + 1)});
      if (i + 1 < nx && j + 1 < ny) m.els.push_back({node(i + 1, j), node(i, j + 1)});
    }
  return m;
}

// Random elements of 1 to 4 vertices, vertices of 1 to 3 equations.
SparseFactorModel random_model(std::mt19937& gen, I32 nv, I32 nel) {
  SparseFactorModel m;
  m.nv = nv;
  m.weight.assign(nv + 1, 1);
  std::uniform_int_distribution<I32> w(1, 3), v(1, nv), size(1, 4);
  for (I32 k = 1; k <= nv; ++k) m.weight[k] = w(gen);
  for (I32 e = 0; e < nel; ++e) {
    std::vector<I32> el;
    for (I32 s = size(gen); s > 0; --s) {
      const I32 x = v(gen);
      if (std::find(el.begin(), el.end(), x) == el.end()) el.push_back(x);
    }
    m.els.push_back(el);
  }
  for (I32 k = 1; k <= nv; ++k) m.els.push_back({k});  // every vertex in the model
  return m;
}

struct SparseFactorSolveCase {
  const char* name;
  SparseFactorModel model;
  bool spd;
  double shift;
};

// Factorisation and substitution solve K x = b for several right-hand
// sides; the inertia and the determinant agree with the skyline solver.
TEST(SparseFactor, SolvesAndAgreesWithSkyline) {
  std::mt19937 gen(4711);
  std::vector<SparseFactorSolveCase> cases = {
      {"single equation", {1, {{1}}, {0, 1}}, true, 1.0},
      {"frame 4x3, 6 dofs", frame(4, 3, 6), true, 0.1},
      {"frame 5x5, 3 dofs, indefinite", frame(5, 5, 3), false, 0.0},
      {"frame 2x7, 2 dofs, indefinite", frame(2, 7, 2), false, 0.3},
  };
  for (int r = 0; r < 6; ++r) {
    cases.push_back({"random spd", random_model(gen, 8 + 4 * r, 6 + 3 * r), true, 0.05});
    cases.push_back({"random indefinite", random_model(gen, 8 + 4 * r, 6 + 3 * r), false, 0.0});
  }
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Structure st(c.model, {});
    SparseFactorDense a = element_matrix(st, gen, c.spd, c.shift);
    const I32 n = st.neq;
    Numeric nu = factorise(st, a, 0.0);
    ASSERT_EQ(nu.ierr, 0);
    EXPECT_EQ(st.mspar[0], 6);
    I32 sky_neg = 0;
    double sky_logdet = 0.0;
    skyline(a, sky_neg, sky_logdet);
    EXPECT_EQ(st.mspar[25], sky_neg);
    if (c.spd) {
      EXPECT_EQ(sky_neg, 0);
    }
    double logdet = 0.0;
    for (I32 i = 0; i < n; ++i) logdet += std::log(std::fabs(nu.sm[i]));
    EXPECT_NEAR(logdet, sky_logdet, 1e-9 * std::max(1.0, std::fabs(sky_logdet)));
    // Three right-hand sides with a spare row that must stay untouched.
    const I32 ldb = n + 1, nrhs = 3;
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> b(static_cast<size_t>(ldb) * nrhs);
    for (auto& x : b) x = u(gen);
    const std::vector<double> b0 = b;
    I32 ierr = 99;
    solve_sparse_factor(st, nu, b.data(), ldb, nrhs, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(st.mspar[0], 7);
    for (I32 k = 0; k < nrhs; ++k) {
      EXPECT_EQ(b[k * ldb + n], b0[k * ldb + n]);
      double res = 0.0, bn = 0.0;
      for (I32 i = 1; i <= n; ++i) {
        double s = -b0[k * ldb + i - 1];
        for (I32 j = 1; j <= n; ++j) s += a(i, j) * b[k * ldb + j - 1];
        res = std::max(res, std::fabs(s));
        bn = std::max(bn, std::fabs(b0[k * ldb + i - 1]));
      }
      EXPECT_LT(res, 1e-10 * bn) << "column " << k;
    }
    // The same columns one by one give the same results.
    for (I32 k = 0; k < nrhs; ++k) {
      std::vector<double> one(b0.begin() + k * ldb, b0.begin() + k * ldb + n);
      solve_sparse_factor(st, nu, one.data(), n, 1, ierr);
      ASSERT_EQ(ierr, 0);
      for (I32 i = 0; i < n; ++i) EXPECT_EQ(one[i], b[k * ldb + i]);
    }
  }
}

// Columns of the identity give the columns of the inverse, also for an
// indefinite matrix.
TEST(SparseFactor, IdentityColumnsGiveTheInverse) {
  std::mt19937 gen(99);
  for (bool spd : {true, false}) {
    Structure st(frame(3, 3, 2), {});
    SparseFactorDense a = element_matrix(st, gen, spd, spd ? 0.2 : 0.0);
    Numeric nu = factorise(st, a, 0.0);
    ASSERT_EQ(nu.ierr, 0);
    const I32 n = st.neq;
    std::vector<double> x(static_cast<size_t>(n) * n, 0.0);
    for (I32 i = 0; i < n; ++i) x[i * n + i] = 1.0;
    I32 ierr = 99;
    solve_sparse_factor(st, nu, x.data(), n, n, ierr);
    ASSERT_EQ(ierr, 0);
    for (I32 i = 1; i <= n; ++i)
      for (I32 j = 1; j <= n; ++j) {
        double s = 0.0;
        for (I32 q = 1; q <= n; ++q) s += a(i, q) * x[(j - 1) * n + q - 1];
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-10);
      }
  }
}

// What a factorisation and solve of one matrix give: the factor storage,
// the negative pivots, log|det| and the solutions of two right-hand sides.
struct SparseFactorOutcome {
  std::vector<double> sm, x;
  I32 negatives = -1;
  double logdet = 0.0;
};

SparseFactorOutcome factor_and_solve(Structure& st, SparseFactorDense& a, bool cholesky,
                                     const std::vector<double>& b) {
  SparseFactorOutcome out;
  Numeric nu{factor_storage(st, a), {0.0, -1.0, -1.0}, {}, {}, 99};
  nu.iwork.assign(std::max(st.mspar[13] + 1, st.mspar[12]), -3);
  nu.rwork.assign(std::max(st.mspar[16], st.mspar[13]), -5.0);
  (cholesky ? SPRFC2 : SPRFC1)(st.mspar.data(), st.mtrees.data(), st.msifa.data(), nu.sm.data(),
                               nu.tol, nu.iwork.data(), nu.rwork.data(), 6, nu.ierr);
  EXPECT_EQ(nu.ierr, 0);
  out.negatives = st.mspar[25];
  for (I32 i = 0; i < st.neq; ++i) out.logdet += std::log(std::fabs(nu.sm[i]));
  out.x = b;
  const I32 nrhs = static_cast<I32>(b.size()) / st.neq;
  I32 ierr = 99;
  (cholesky ? SPRFS2 : SPRFS1)(st.mspar.data(), st.mtrees.data(), st.msifa.data(), nu.sm.data(),
                               out.x.data(), st.neq, nrhs, nu.iwork.data(), nu.rwork.data(), 6,
                               ierr);
  EXPECT_EQ(ierr, 0);
  (cholesky ? SPRBS2 : SPRBS1)(st.mspar.data(), st.mtrees.data(), st.msifa.data(), nu.sm.data(),
                               out.x.data(), st.neq, nrhs, nu.iwork.data(), nu.rwork.data(), 6,
                               ierr);
  EXPECT_EQ(ierr, 0);
  out.sm = std::move(nu.sm);
  return out;
}

// The factorisations and substitutions of space-frame matrices (fronts of a
// few hundred rows) on every instruction-set path this processor runs equal
// those of the portable path to rounding: every factor entry and pivot, the
// solutions, and exactly the same negative-pivot count.
TEST(SparseFactor, EveryKernelPathMatchesThePortablePath) {
  struct Case {
    const char* name;
    I32 nx, ny, nz;
    bool spd, cholesky;
    double shift;
  };
  const Case cases[] = {
      {"tower 4x4x10, L D L^T", 4, 4, 10, true, false, 0.1},
      {"block 6x6x6, L D L^T", 6, 6, 6, true, false, 0.1},
      {"block 6x6x6, shifted below its lowest eigenvalues", 6, 6, 6, true, false, -8.0},
      {"tower 4x4x10, Cholesky", 4, 4, 10, true, true, 0.1},
  };
  std::mt19937 gen(31);
  for (const auto& c : cases) {
    Structure st(sparse_space_frame(c.nx, c.ny, c.nz), {});
    SparseFactorDense a = element_matrix(st, gen, c.spd, c.shift);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> b(2 * static_cast<size_t>(st.neq));
    for (auto& x : b) x = u(gen);
    SparseFactorOutcome ref;
    {
      DenseKernelPathScope scope(DenseKernelPath::kPortable);
      ref = factor_and_solve(st, a, c.cholesky, b);
    }
    if (c.shift < 0.0) {
      EXPECT_GT(ref.negatives, 0) << c.name;
    }
    double xmax = 0.0;
    for (double x : ref.x) xmax = std::max(xmax, std::fabs(x));
    for (DenseKernelPath path : available_dense_kernel_paths()) {
      SCOPED_TRACE(std::string(c.name) + ", " + dense_kernel_path_name(path));
      DenseKernelPathScope scope(path);
      const SparseFactorOutcome got = factor_and_solve(st, a, c.cholesky, b);
      EXPECT_EQ(got.negatives, ref.negatives);
      EXPECT_NEAR(got.logdet, ref.logdet, 1e-12 * std::fabs(ref.logdet) + 1e-10);
      I32 wrong = 0;
      for (size_t e = 0; e < ref.sm.size(); ++e)
        if (std::fabs(got.sm[e] - ref.sm[e]) > 1e-11 * std::max(1.0, std::fabs(ref.sm[e])) &&
            ++wrong <= 5)
          ADD_FAILURE() << "factor storage entry " << e + 1 << ": " << got.sm[e] << " against "
                        << ref.sm[e];
      for (size_t e = 0; e < ref.x.size(); ++e)
        if (std::fabs(got.x[e] - ref.x[e]) > 1e-11 * xmax && ++wrong <= 10)
          ADD_FAILURE() << "solution entry " << e + 1 << ": " << got.x[e] << " against "
                        << ref.x[e];
    }
  }
}

// One element per vertex: a diagonal matrix. D is the diagonal, TOL(2) = 1
// and TOL(3) = trace / smallest entry.
TEST(SparseFactor, DiagonalMatrixTolerances) {
  const std::vector<double> diag = {4.0, 2.5, 9.0, 1.25, 6.0};
  SparseFactorModel m{5, {{1}, {2}, {3}, {4}, {5}}, {0, 1, 1, 1, 1, 1}};
  Structure st(m, {});
  SparseFactorDense a(5);
  for (I32 v = 1; v <= 5; ++v) {
    const I32 eq = st.element_equations(v - 1)[0];
    a(eq, eq) = diag[v - 1];
  }
  Numeric nu = factorise(st, a, 0.0);
  ASSERT_EQ(nu.ierr, 0);
  for (I32 i = 1; i <= 5; ++i) EXPECT_EQ(nu.sm[i - 1], a(i, i));
  EXPECT_EQ(nu.tol[1], 1.0);
  EXPECT_DOUBLE_EQ(nu.tol[2], 22.75 / 1.25);
  EXPECT_EQ(st.mspar[25], 0);
  // A negative entry: counted, and the smallest pivot divides the trace.
  a(3, 3) = -2.0;
  Numeric neg = factorise(st, a, 0.0);
  ASSERT_EQ(neg.ierr, 0);
  EXPECT_EQ(st.mspar[25], 1);
  double trace = 0.0;
  for (I32 i = 1; i <= 5; ++i) trace += a(i, i);
  EXPECT_DOUBLE_EQ(neg.tol[2], trace / -2.0);
}

std::string spr_header_sparse_factor(const std::string& name, const std::string& flag) {
  return "\n\n\n *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : " + name +
         "\n     WITH ERROR FLAG : " + flag + "\n\n";
}

using SparseFactorMessages = TerminalTest;

// A chain of 100 single-equation vertices in natural order hangs under a
// clique of five: the clique is one supernode starting at equation 101.
// Its third own column reduces to zero.
TEST_F(SparseFactorMessages, PivotFailureInThirdOwnColumn) {
  SparseFactorModel m;
  m.nv = 105;
  m.weight.assign(106, 1);
  for (I32 i = 1; i <= 100; ++i) m.els.push_back({i, i + 1});
  m.els.push_back({101, 102, 103, 104, 105});
  std::vector<I32> natural(105);
  std::iota(natural.begin(), natural.end(), 1);
  Structure st(m, natural);
  ASSERT_EQ(st.mtrees[st.ns() - 1], 101);  // the last supernode
  ASSERT_EQ(st.mtrees[st.ns()], 106);
  SparseFactorDense a(105);
  for (I32 i = 1; i <= 105; ++i) a(i, i) = 1.0;
  a(102, 102) = 2.0;
  a(101, 102) = a(102, 101) = 1.0;
  a(102, 103) = a(103, 102) = 1.0;  // d(103) = 1 - 1*1 = 0
  for (double tol1 : {0.0, 1e-8}) {
    printed();
    Numeric nu = factorise(st, a, tol1);
    EXPECT_EQ(nu.ierr, -3);
    EXPECT_EQ(st.mspar[0], 6);
    EXPECT_EQ(st.mspar[26], 103);
    EXPECT_EQ(printed(), spr_header_sparse_factor("SPRFC1", "  -3") +
                             "     ABSOLUTE PIVOT VALUE REDUCED TO SIZE LESS THAN OR EQUAL TO"
                             " THE THRESHOLD VALUE GIVEN BY TOL(1)\n\n"
                             "     OCCURED IN EQUATION:         103\n\n");
    st.mspar[0] = 4;
  }
  // A negative threshold rejects no pivot: a tiny one passes.
  a(103, 103) = 1.0 + 1e-12;
  Numeric nu = factorise(st, a, -1.0);
  EXPECT_EQ(nu.ierr, 0);
  EXPECT_NEAR(nu.sm[102], 1e-12, 1e-15);
}

// The threshold test is "less than or equal": a pivot exactly at
// TOL(1)*|a(i,i)| is rejected, one just above passes.
TEST_F(SparseFactorMessages, ThresholdIsInclusive) {
  SparseFactorModel m{2, {{1, 2}}, {0, 1, 1}};
  Structure st(m, {1, 2});
  SparseFactorDense a(2);
  a(1, 1) = 1.0;
  a(1, 2) = a(2, 1) = 1.0;
  a(2, 2) = 5.0;  // d(2) = 4 = 0.8 * 5
  Numeric bad = factorise(st, a, 0.8);
  EXPECT_EQ(bad.ierr, -3);
  EXPECT_EQ(st.mspar[26], 2);
  printed();
  st.mspar[0] = 4;
  Numeric good = factorise(st, a, 0.79);
  EXPECT_EQ(good.ierr, 0);
  EXPECT_DOUBLE_EQ(good.sm[1], 4.0);
  EXPECT_DOUBLE_EQ(good.tol[1], 1.0 / 1.25);  // largest a(i,i)/d(i) = 5/4
}

TEST_F(SparseFactorMessages, EntryErrors) {
  Structure st(frame(2, 2, 1), {});
  SparseFactorDense a(st.neq);
  for (I32 i = 1; i <= st.neq; ++i) a(i, i) = 1.0;
  // Refused after an earlier failure.
  st.mspar[0] = -4;
  Numeric nu = factorise(st, a, 0.0);
  EXPECT_EQ(nu.ierr, -1);
  EXPECT_EQ(st.mspar[0], -6);
  EXPECT_EQ(printed(), spr_header_sparse_factor("SPRFC1", "  -1") +
                           "     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED\n\n");
  // Arrays too short.
  st.mspar[0] = 4;
  const I32 trees = st.mspar[3], ifa = st.mspar[2];
  st.mspar[3] = 4 * st.ns() + 3;
  st.mspar[2] = ifa - 1;
  nu = factorise(st, a, 0.0);
  EXPECT_EQ(nu.ierr, -2);
  EXPECT_EQ(st.mspar[0], -2);
  char line[128];
  std::snprintf(line, sizeof line, "MTREES too small%8d%8d\n\nMSIFA too small%8d%8d\n",
                4 * st.ns() + 3, 4 * st.ns() + 4, ifa - 1, st.mspar[14] + 2 * st.ns() + 2);
  EXPECT_EQ(printed(), "\n *** ERROR from SPRFC1\n\n" + std::string(line) + "\n" +
                           spr_header_sparse_factor("SPRFC1", "  -2") +
                           "     MTREES/MSIFA/SM, AND/OR IWORK/RWORK: NOT GREAT ENOUGH\n\n");
  st.mspar[3] = trees;
  st.mspar[2] = ifa;
  // Too little real workspace for the first front.
  st.mspar[0] = 4;
  const I32 peak = st.mspar[16];
  st.mspar[16] = 0;
  nu = factorise(st, a, 0.0);
  st.mspar[16] = peak;
  EXPECT_EQ(nu.ierr, -3);
  EXPECT_EQ(st.mspar[26], 1);
  EXPECT_EQ(printed(), spr_header_sparse_factor("SPRFC1", "  -3") +
                           "     INSUFFICIENT REAL WORKSPACE, CHECK SPR CONTROL STRUCTURES\n\n"
                           "     OCCURED IN EQUATION:           1\n\n");
  // Factor storage one entry short: the last supernode finds no room.
  st.mspar[0] = 4;
  nu = factorise(st, a, 0.0, 1);
  EXPECT_EQ(nu.ierr, -3);
  const I32 last = st.mtrees[st.ns() - 1];
  EXPECT_EQ(st.mspar[26], last);
  char eq[16];
  std::snprintf(eq, sizeof eq, "%12d", last);
  EXPECT_EQ(printed(), spr_header_sparse_factor("SPRFC1", "  -3") +
                           "     INSUFFICIENT SPACE FOR FACTORS, CHECK SPR CONTROL STRUCTURES\n\n"
                           "     OCCURED IN EQUATION:" +
                           std::string(eq) + "\n\n");
}

TEST_F(SparseFactorMessages, SubstitutionChecksLeaveBUnchanged) {
  Structure st(frame(2, 2, 1), {});
  SparseFactorDense a(st.neq);
  for (I32 i = 1; i <= st.neq; ++i) a(i, i) = 2.0;
  Numeric nu = factorise(st, a, 0.0);
  ASSERT_EQ(nu.ierr, 0);
  const I32 n = st.neq;
  std::vector<double> b(n, 3.0);
  struct Case {
    bool forward;
    std::string heading;
  };
  const Case cases[] = {{true, " *** ERROR from SPRFS1"}, {false, " *** ERROR FROM SPRBS1"}};
  for (const Case& c : cases) {
    const std::string name = c.forward ? "SPRFS1" : "SPRBS1";
    st.mspar[0] = 6;
    I32 ierr = 99;
    auto call = [&](I32 ldb, I32 nrhs) {
      (c.forward ? SPRFS1 : SPRBS1)(st.mspar.data(), st.mtrees.data(), st.msifa.data(),
                                    nu.sm.data(), b.data(), ldb, nrhs, nu.iwork.data(),
                                    nu.rwork.data(), 6, ierr);
    };
    call(n - 1, 1);
    EXPECT_EQ(ierr, -2);
    EXPECT_EQ(st.mspar[0], -2);
    EXPECT_EQ(b, std::vector<double>(n, 3.0));
    char line[128];
    std::snprintf(line, sizeof line, "LDB < NEQ %8d%8d\n", n - 1, n);
    EXPECT_EQ(printed(), "\n" + c.heading + "\n\n" + line + "\n" +
                             spr_header_sparse_factor(name, "  -2") +
                             "     MTREES/MSIFA/SM/B, AND/OR IWORK/RWORK: NOT GREAT ENOUGH\n\n");
    // Refused while the status word is negative.
    call(n, 1);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(st.mspar[0], -7);
    EXPECT_EQ(printed(), spr_header_sparse_factor(name, "  -1") +
                             "     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED\n\n");
    // Short MTREES and MSIFA: both lines, in this routine's own words.
    st.mspar[0] = 6;
    const I32 trees = st.mspar[3], ifa = st.mspar[2];
    st.mspar[3] = 4;
    st.mspar[2] = st.mspar[14] - 1;
    call(n, 1);
    EXPECT_EQ(ierr, -2);
    std::snprintf(line, sizeof line, "%s%8d%8d\n\n%s%8d%8d\n",
                  c.forward ? "MTREES too small" : "MTREES TOO SHORT", 4, 4 * st.ns() + 4,
                  c.forward ? "MSIFA too small" : "MSIFA TOO SHORT", st.mspar[14] - 1,
                  st.mspar[14]);
    EXPECT_EQ(printed(), "\n" + c.heading + "\n\n" + line + "\n" +
                             spr_header_sparse_factor(name, "  -2") +
                             "     MTREES/MSIFA/SM/B, AND/OR IWORK/RWORK: NOT GREAT ENOUGH\n\n");
    st.mspar[3] = trees;
    st.mspar[2] = ifa;
    // No right-hand side: status and checks only.
    st.mspar[0] = 6;
    call(n, 0);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(st.mspar[0], 7);
    EXPECT_EQ(b, std::vector<double>(n, 3.0));
  }
}

}  // namespace
}  // namespace zanto
