// Sparse Cholesky factorisation (SPRFC2) and its substitutions (SPRFS2,
// SPRBS2), the triangular-factor product (SPRTMM) and the Lanczos operator
// products (SPRSMM), on structures built by the real sparse set-up and
// checked against dense computations done here in equation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "linalg/sparse_control.h"
#include "linalg/sparse_factor.h"
#include "linalg/sparse_operators.h"
#include "linalg/sparse_substitution.h"
#include "linalg/system_setup.h"
#include "platform/edit.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using SparseCholeskyIVec = std::vector<I32>;
using RVec = std::vector<double>;
constexpr I32 kSparseCholeskyOut = 6;

// Dense square matrix, 1-based, by columns.
struct Dense {
  I32 n = 0;
  RVec a;
  explicit Dense(I32 n_) : n(n_), a(static_cast<std::size_t>(n_) * n_, 0.0) {}
  double& operator()(I32 i, I32 j) { return a[(j - 1) * static_cast<std::size_t>(n) + i - 1]; }
  double operator()(I32 i, I32 j) const {
    return a[(j - 1) * static_cast<std::size_t>(n) + i - 1];
  }
};

RVec times(const Dense& a, const RVec& x) {
  RVec y(a.n, 0.0);
  for (I32 i = 1; i <= a.n; ++i)
    for (I32 j = 1; j <= a.n; ++j) y[i - 1] += a(i, j) * x[j - 1];
  return y;
}

Dense transposed(const Dense& a) {
  Dense t(a.n);
  for (I32 i = 1; i <= a.n; ++i)
    for (I32 j = 1; j <= a.n; ++j) t(j, i) = a(i, j);
  return t;
}

// Pivots of the elimination without interchanges, in equation order.
RVec pivots(Dense a) {
  RVec d(a.n);
  for (I32 k = 1; k <= a.n; ++k) {
    d[k - 1] = a(k, k);
    for (I32 i = k + 1; i <= a.n; ++i) {
      const double f = a(i, k) / a(k, k);
      for (I32 j = k + 1; j <= a.n; ++j) a(i, j) -= f * a(k, j);
    }
  }
  return d;
}

// Lower triangular L with L L^T = A (A positive definite).
Dense cholesky(const Dense& a) {
  Dense l(a.n);
  for (I32 j = 1; j <= a.n; ++j) {
    double s = a(j, j);
    for (I32 k = 1; k < j; ++k) s -= l(j, k) * l(j, k);
    l(j, j) = std::sqrt(s);
    for (I32 i = j + 1; i <= a.n; ++i) {
      double t = a(i, j);
      for (I32 k = 1; k < j; ++k) t -= l(i, k) * l(j, k);
      l(i, j) = t / l(j, j);
    }
  }
  return l;
}

// A^-1 b by elimination without interchanges (A need not be definite).
RVec solve_sparse_cholesky(Dense a, RVec b) {
  const I32 n = a.n;
  for (I32 k = 1; k <= n; ++k)
    for (I32 i = k + 1; i <= n; ++i) {
      const double f = a(i, k) / a(k, k);
      for (I32 j = k; j <= n; ++j) a(i, j) -= f * a(k, j);
      b[i - 1] -= f * b[k - 1];
    }
  for (I32 k = n; k >= 1; --k) {
    for (I32 j = k + 1; j <= n; ++j) b[k - 1] -= a(k, j) * b[j - 1];
    b[k - 1] /= a(k, k);
  }
  return b;
}

// Largest difference over rows 1..n, relative to the largest expected value.
void expect_close(const double* got, const RVec& want, const std::string& what) {
  double scale = 1.0;
  for (double v : want) scale = std::max(scale, std::fabs(v));
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i], want[i], 1e-10 * scale) << what << ", row " << i + 1;
  }
}

// A plane grid of NX x NY nodes with DOFS free DOFs each, beams along both
// directions and one diagonal per bay, set up for the sparse solver. All
// matrices of a test are indexed by the equation numbers of the set-up.
struct System {
  I32 nodes, dofs;
  SparseCholeskyIVec madof, mnpex, msc, mpmceq{1}, mmceq{0}, mpmnpc{1}, mnpc;
  SparseCholeskyIVec mpar = SparseCholeskyIVec(50, 0);
  SparseCholeskyIVec meqn;
  SparseCholeskyIVec msol = SparseCholeskyIVec(40000, -5);
  I32 neq = 0;

  System(I32 nx, I32 ny, I32 dofs_) : nodes(nx * ny), dofs(dofs_) {
    for (I32 k = 0; k <= nodes; ++k) madof.push_back(1 + k * dofs);
    for (I32 k = 1; k <= nodes; ++k) mnpex.push_back(k);
    msc.assign(nodes * dofs, 1);
    meqn.assign(nodes * dofs, 0);
    auto node = [&](I32 i, I32 j) { return 1 + i + nx * j; };
    auto element = [&](I32 a, I32 b) {
      mnpc.push_back(a);
      if (b != a) mnpc.push_back(b);
      mpmnpc.push_back(static_cast<I32>(mnpc.size()) + 1);
    };
    for (I32 j = 0; j < ny; ++j)
      for (I32 i = 0; i < nx; ++i) {
        element(node(i, j), node(i, j));  // a one-node element everywhere
        if (i + 1 < nx) element(node(i, j), node(i + 1, j));
        if (j + 1 < ny) element(node(i, j), node(i, j + 1));
        if (i + 1 < nx && j + 1 < ny) element(node(i + 1, j), node(i, j + 1));
      }
    mpar[0] = nodes;
    mpar[1] = static_cast<I32>(mpmnpc.size()) - 1;
    mpar[2] = nodes * dofs;
    mpar[19] = 2 * dofs;
    I32 length = static_cast<I32>(msol.size());
    I32 ierr = 0;
    MPRASS(2, msol.data(), length, mnpex.data(), madof.data(), mpmnpc.data(), mnpc.data(),
           msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(), kSparseCholeskyOut,
           ierr);
    EXPECT_EQ(ierr, 0);
    neq = sp(kSpNeq);
  }
  I32* sec(I32 k) { return msol.data() + msol[k - 1] - 1; }
  I32* mspar() { return sec(kMsolMspar); }
  I32* mtrees() { return sec(kMsolMtrees); }
  I32* msifa() { return sec(kMsolMsifa); }
  I32 sp(I32 slot) { return mspar()[slot - 1]; }
  I32 nsuper() { return sp(kSpNsuper); }
  I32 factor_entries() { return sp(kSpFactorEntries); }

  // Equations of the element incidences: every node pair of an element.
  std::vector<SparseCholeskyIVec> element_equations() {
    std::vector<SparseCholeskyIVec> out;
    for (std::size_t e = 0; e + 1 < mpmnpc.size(); ++e) {
      SparseCholeskyIVec eqs;
      for (I32 p = mpmnpc[e]; p < mpmnpc[e + 1]; ++p)
        for (I32 d = madof[mnpc[p - 1] - 1]; d < madof[mnpc[p - 1]]; ++d)
          eqs.push_back(meqn[d - 1]);
      out.push_back(eqs);
    }
    return out;
  }

  // Visits every stored factor entry: f(row, column, index from 0 within
  // the factor storage).
  template <class F>
  void each_entry(F f) {
    const I32* tr = mtrees();
    const I32* ifa = msifa();
    const I32* part = tr + sp(kSpOffPartition) - 1;
    const I32* xrow = tr + sp(kSpOffRowPointers) - 1;
    const I32* rows = ifa + sp(kSpOffRowSubscripts) - 1;
    const I32* ystart = ifa + sp(kSpOffFactorPointers) - 1;
    for (I32 s = 0; s < nsuper(); ++s) {
      const I32 n = xrow[s + 1] - xrow[s];
      I32 pos = ystart[s] - 1;
      for (I32 k = 1; k <= part[s + 1] - part[s]; ++k)
        for (I32 p = k; p <= n; ++p) f(rows[xrow[s] + p - 2], part[s] + k - 1, pos++);
    }
  }

  // NEQ leading values (not used) and the lower triangle of A in the factor
  // storage; LEAD sets how many leading values (NEQ for SM, M for BA).
  RVec storage(const Dense& a, I32 lead) {
    RVec sm(lead + factor_entries(), -77.0);
    each_entry([&](I32 r, I32 c, I32 idx) { sm[lead + idx] = a(r, c); });
    return sm;
  }
  // The lower triangle held in the factor storage as a dense matrix.
  Dense lower(const RVec& sm, I32 lead) {
    Dense l(neq);
    each_entry([&](I32 r, I32 c, I32 idx) { l(r, c) = sm[lead + idx]; });
    return l;
  }

  // Symmetric matrix on the structure from random element matrices:
  // positive definite ones (B B^T plus a small diagonal) when SPD, entries
  // of both signs otherwise.
  Dense matrix(std::mt19937& gen, bool spd) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Dense k(neq);
    for (const SparseCholeskyIVec& eqs : element_equations()) {
      const I32 h = static_cast<I32>(eqs.size());
      RVec m(static_cast<std::size_t>(h) * h);
      for (double& x : m) x = u(gen);
      for (I32 i = 0; i < h; ++i)
        for (I32 j = 0; j < h; ++j) {
          double s = 0.0;
          if (spd) {
            for (I32 q = 0; q < h; ++q) s += m[i * h + q] * m[j * h + q];
            if (i == j) s += 0.05;
          } else {
            s = m[i * h + j] + m[j * h + i];
          }
          k(eqs[i], eqs[j]) += s;
        }
    }
    return k;
  }

  struct Factor {
    RVec sm;
    double tol[3];
    SparseCholeskyIVec iwork;
    RVec rwork;
    I32 ierr = 99;
  };
  // Factorises A with SPRFC1 or SPRFC2 (CHOLESKY) after resetting the
  // status word to that of a finished set-up.
  Factor factorise(const Dense& a, bool chol, double tol1) {
    Factor f{storage(a, neq), {tol1, -1.0, -1.0}, {}, {}, 99};
    f.iwork.assign(std::max(sp(kSpMaxFront) + 1, sp(kSpMaxColumns)), -3);
    f.rwork.assign(std::max(sp(kSpFrontalPeak), sp(kSpMaxFront)), -5.0);
    (chol ? SPRFC2 : SPRFC1)(mspar(), mtrees(), msifa(), f.sm.data(), f.tol, f.iwork.data(),
                             f.rwork.data(), kSparseCholeskyOut, f.ierr);
    return f;
  }
};

std::string spr_header(const std::string& name, const std::string& flag) {
  return "\n\n\n *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : " + name +
         "\n     WITH ERROR FLAG : " + flag + "\n\n";
}
const std::string kNotCleared = "     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED\n\n";
const std::string kSmmHeading = "\n\n\n *** ERROR return from  H O B library routine  SPRSMM\n";

std::string i12(long v) {
  const std::string s = std::to_string(v);
  return std::string(s.size() < 12 ? 12 - s.size() : 0, ' ') + s;
}

struct ModelCase {
  const char* name;
  I32 nx, ny, dofs;
};
const ModelCase kModels[] = {
    {"single equation", 1, 1, 1},
    {"grid 4x3, 3 dofs", 4, 3, 3},
    {"grid 2x6, 2 dofs", 2, 6, 2},
    {"grid 5x5, 1 dof", 5, 5, 1},
};

using SparseCholesky = TerminalTest;

// The stored factor is the dense Cholesky factor of A (its diagonal also in
// SM(1..NEQ)); the diagnostics follow from its pivots; the substitutions
// solve with it, one step at a time and together.
TEST_F(SparseCholesky, FactorIsTheDenseCholeskyFactorAndSolves) {
  std::mt19937 gen(2024);
  for (const ModelCase& mc : kModels) {
    SCOPED_TRACE(mc.name);
    System sys(mc.nx, mc.ny, mc.dofs);
    const I32 n = sys.neq;
    const Dense a = sys.matrix(gen, true);
    const Dense l = cholesky(a);
    System::Factor f = sys.factorise(a, true, 1e-6);
    ASSERT_EQ(f.ierr, 0);
    EXPECT_EQ(sys.sp(kSpStatus), 6);
    EXPECT_EQ(sys.sp(kSpNegativePivots), 0);
    const Dense got = sys.lower(f.sm, n);
    double ratio = 0.0, trace = 0.0, smallest = 1e300;
    for (I32 i = 1; i <= n; ++i) {
      EXPECT_NEAR(f.sm[i - 1], l(i, i), 1e-12 * l(i, i)) << "SM(" << i << ")";
      for (I32 j = 1; j <= i; ++j) EXPECT_NEAR(got(i, j), l(i, j), 1e-11) << i << "," << j;
      const double d = l(i, i) * l(i, i);
      ratio = std::max(ratio, a(i, i) / d);
      trace += a(i, i);
      smallest = std::min(smallest, d);
    }
    EXPECT_NEAR(f.tol[1], 1.0 / ratio, 1e-12 / ratio);
    EXPECT_NEAR(f.tol[2], trace / smallest, 1e-10 * trace / smallest);

    // Two right-hand sides with a spare row that must stay untouched.
    const I32 ldb = n + 1;
    RVec b(2 * ldb);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (double& x : b) x = u(gen);
    const RVec b0 = b;
    struct Step {
      const char* name;
      bool forward, backward;
    };
    const Step steps[] = {{"forward", true, false}, {"backward", false, true}, {"both", true, true}};
    for (const Step& st : steps) {
      b = b0;
      I32 ierr = 99;
      if (st.forward) {
        SPRFS2(sys.mspar(), sys.mtrees(), sys.msifa(), f.sm.data(), b.data(), ldb, 2,
               f.iwork.data(), f.rwork.data(), kSparseCholeskyOut, ierr);
        ASSERT_EQ(ierr, 0);
      }
      if (st.backward) {
        SPRBS2(sys.mspar(), sys.mtrees(), sys.msifa(), f.sm.data(), b.data(), ldb, 2,
               f.iwork.data(), f.rwork.data(), kSparseCholeskyOut, ierr);
        ASSERT_EQ(ierr, 0);
      }
      EXPECT_EQ(sys.sp(kSpStatus), 7);
      for (I32 k = 0; k < 2; ++k) {
        // Apply the inverse operator's factors back to the result.
        RVec r(b.begin() + k * ldb, b.begin() + k * ldb + n);
        if (st.backward) r = times(transposed(l), r);
        if (st.forward) r = times(l, r);
        expect_close(r.data(), RVec(b0.begin() + k * ldb, b0.begin() + k * ldb + n),
                     std::string(st.name) + " column " + std::to_string(k + 1));
        EXPECT_EQ(b[k * ldb + n], b0[k * ldb + n]);
      }
    }
    EXPECT_EQ(printed(), "");
  }
}

// SPRFC2 on an indefinite matrix stops at the first non-positive pivot and
// names its equation; SPRFC1 factorises the same matrix and counts the
// negative pivots.
TEST_F(SparseCholesky, IndefiniteMatrixStopsAtTheFirstNonPositivePivot) {
  std::mt19937 gen(77);
  for (const ModelCase& mc : kModels) {
    SCOPED_TRACE(mc.name);
    System sys(mc.nx, mc.ny, mc.dofs);
    const I32 n = sys.neq;
    Dense a = sys.matrix(gen, true);
    // Lower one diagonal entry by its pivot plus one: that pivot becomes
    // -1, the earlier ones keep their values.
    const I32 q = (2 * n + 2) / 3;
    a(q, q) -= pivots(a)[q - 1] + 1.0;
    const RVec d = pivots(a);
    ASSERT_NEAR(d[q - 1], -1.0, 1e-9);
    const I32 negative = static_cast<I32>(std::count_if(d.begin(), d.end(), [](double x) {
      return x < 0.0;
    }));
    for (double tol1 : {0.0, -1.0, 1e-3}) {
      sys.mspar()[kSpStatus - 1] = 66;
      System::Factor f = sys.factorise(a, true, tol1);
      EXPECT_EQ(f.ierr, -3);
      EXPECT_EQ(sys.sp(kSpStatus), 6);
      EXPECT_EQ(sys.sp(kSpStopEquation), q);
      EXPECT_EQ(printed(), spr_header("SPRFC2", "  -3") +
                               "     ABSOLUTE PIVOT VALUE REDUCED TO SIZE LESS THAN OR EQUAL TO"
                               " THE THRESHOLD VALUE GIVEN BY TOL(1)\n\n"
                               "     OCCURED IN EQUATION:" + i12(q) + "\n\n");
    }
    sys.mspar()[kSpStatus - 1] = 66;
    System::Factor f1 = sys.factorise(a, false, 0.0);
    EXPECT_EQ(f1.ierr, 0);
    EXPECT_EQ(sys.sp(kSpNegativePivots), negative);
    for (I32 i = 1; i <= n; ++i) {
      EXPECT_NEAR(f1.sm[i - 1], d[i - 1], 1e-9 * std::max(1.0, std::fabs(d[i - 1])));
    }
    EXPECT_EQ(printed(), "");
  }
}

// Two equations a(1,1) = a(2,2) = 1, a(2,1) = s: the second pivot is 1 - s^2
// in either elimination order. The test is signed and inclusive: a pivot
// not above TOL(1)*a(i,i), or not positive whatever TOL(1) is, is rejected.
TEST_F(SparseCholesky, PivotThreshold) {
  struct Case {
    double s, tol1;
    bool rejected;
  };
  const double tiny = 1.0 - std::ldexp(1.0, -20);  // pivot 2^-19 - 2^-40
  const Case cases[] = {
      {0.5, 0.75, true},   // pivot 0.75 = TOL(1) * 1
      {0.5, 0.74, false},  //
      {1.0, 0.0, true},    // zero pivot
      {1.0, -1.0, true},   // a negative threshold still refuses zero
      {1.5, -10.0, true},  // and a negative pivot
      {tiny, 0.0, false},  // TOL(1) = 0: any positive pivot passes
  };
  System sys(2, 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    SCOPED_TRACE(c.tol1);
    Dense a(2);
    a(1, 1) = a(2, 2) = 1.0;
    a(1, 2) = a(2, 1) = c.s;
    sys.mspar()[kSpStatus - 1] = 66;
    System::Factor f = sys.factorise(a, true, c.tol1);
    printed();
    if (c.rejected) {
      EXPECT_EQ(f.ierr, -3);
      EXPECT_EQ(sys.sp(kSpStopEquation), 2);
    } else {
      ASSERT_EQ(f.ierr, 0);
      EXPECT_DOUBLE_EQ(f.sm[1], std::sqrt(1.0 - c.s * c.s));
      EXPECT_DOUBLE_EQ(f.tol[1], 1.0 - c.s * c.s);  // largest a(i,i)/d(i) = 1/(1-s^2)
    }
  }
}

// A diagonal matrix (one-node elements only): SM(i) = sqrt(a(i,i)),
// TOL(2) = 1, TOL(3) = trace / smallest entry.
TEST_F(SparseCholesky, DiagonalMatrixTolerances) {
  System sys(1, 1, 4);  // one node of four DOFs: a dense 4x4 block
  Dense a(4);
  const RVec diag = {6.25, 2.25, 9.0, 0.5625};
  for (I32 i = 1; i <= 4; ++i) a(i, i) = diag[i - 1];
  System::Factor f = sys.factorise(a, true, 0.0);
  ASSERT_EQ(f.ierr, 0);
  for (I32 i = 1; i <= 4; ++i) EXPECT_EQ(f.sm[i - 1], std::sqrt(diag[i - 1]));
  EXPECT_EQ(f.tol[1], 1.0);
  EXPECT_DOUBLE_EQ(f.tol[2], 18.0625 / 0.5625);
  EXPECT_EQ(sys.sp(kSpNegativePivots), 0);
}

// Entry refusals and short arrays name the routine that refuses.
TEST_F(SparseCholesky, EntryErrorsNameTheCholeskyRoutines) {
  System sys(2, 2, 1);
  Dense a(sys.neq);
  for (I32 i = 1; i <= sys.neq; ++i) a(i, i) = 4.0;
  const I32 ns = sys.nsuper(), nsub = sys.sp(kSpRowSubscripts);
  const I32 trees = sys.sp(kSpMtreesLength), ifa = sys.sp(kSpMsifaLength);
  // Factorisation refused after an earlier failure.
  sys.mspar()[kSpStatus - 1] = -4;
  System::Factor f = sys.factorise(a, true, 0.0);
  EXPECT_EQ(f.ierr, -1);
  EXPECT_EQ(sys.sp(kSpStatus), -6);
  EXPECT_EQ(printed(), spr_header("SPRFC2", "  -1") + kNotCleared);
  // Short MTREES and MSIFA.
  sys.mspar()[kSpStatus - 1] = 66;
  sys.mspar()[kSpMtreesLength - 1] = 4 * ns + 3;
  sys.mspar()[kSpMsifaLength - 1] = nsub;
  f = sys.factorise(a, true, 0.0);
  EXPECT_EQ(f.ierr, -2);
  EXPECT_EQ(sys.sp(kSpStatus), -2);
  EXPECT_EQ(printed(), "\n *** ERROR from SPRFC2\n\nMTREES too small" +
                           edit_i(4 * ns + 3, 8) + edit_i(4 * ns + 4, 8) +
                           "\n\nMSIFA too small" + edit_i(nsub, 8) +
                           edit_i(nsub + 2 * ns + 2, 8) + "\n\n" + spr_header("SPRFC2", "  -2") +
                           "     MTREES/MSIFA/SM, AND/OR IWORK/RWORK: NOT GREAT ENOUGH\n\n");
  sys.mspar()[kSpMtreesLength - 1] = trees;
  sys.mspar()[kSpMsifaLength - 1] = ifa;
  sys.mspar()[kSpStatus - 1] = 66;
  f = sys.factorise(a, true, 0.0);
  ASSERT_EQ(f.ierr, 0);

  // Substitutions: a short leading dimension leaves B unchanged; a negative
  // status word is refused with the routine's own number.
  struct Case {
    const char* name;
    bool forward;
    const char* heading;
  };
  const Case cases[] = {{"SPRFS2", true, " *** ERROR from SPRFS2"},
                        {"SPRBS2", false, " *** ERROR FROM SPRBS2"}};
  const I32 n = sys.neq;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RVec b(n, 3.0);
    I32 ierr = 99;
    auto call = [&](I32 ldb) {
      (c.forward ? SPRFS2 : SPRBS2)(sys.mspar(), sys.mtrees(), sys.msifa(), f.sm.data(), b.data(),
                                    ldb, 1, f.iwork.data(), f.rwork.data(), kSparseCholeskyOut,
                                    ierr);
    };
    sys.mspar()[kSpStatus - 1] = 6;
    call(n - 1);
    EXPECT_EQ(ierr, -2);
    EXPECT_EQ(sys.sp(kSpStatus), -2);
    EXPECT_EQ(b, RVec(n, 3.0));
    EXPECT_EQ(printed(), "\n" + std::string(c.heading) + "\n\nLDB < NEQ " + edit_i(n - 1, 8) +
                             edit_i(n, 8) + "\n\n" + spr_header(c.name, "  -2") +
                             "     MTREES/MSIFA/SM/B, AND/OR IWORK/RWORK: NOT GREAT ENOUGH\n\n");
    call(n);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(sys.sp(kSpStatus), -7);
    EXPECT_EQ(b, RVec(n, 3.0));
    EXPECT_EQ(printed(), spr_header(c.name, "  -1") + kNotCleared);
  }
}

// SPRTMM: L x and L^T x with the Cholesky factor in the factor storage, or
// a diagonal; results in Y, or in W alone for the single-vector options.
TEST_F(SparseCholesky, TriangularProducts) {
  std::mt19937 gen(5);
  System sys(3, 3, 2);
  const I32 n = sys.neq, m = n + 1;
  const Dense a = sys.matrix(gen, true);
  const Dense l = cholesky(a);
  System::Factor f = sys.factorise(a, true, 0.0);
  ASSERT_EQ(f.ierr, 0);
  RVec x(2 * m);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = std::cos(0.7 * static_cast<double>(i));
  RVec diag(n);
  for (I32 i = 0; i < n; ++i) diag[i] = 0.5 + i;
  struct Case {
    I32 iflag, ncol, ksa;
  };
  const Case cases[] = {{1, 2, 1}, {2, 2, 1}, {11, 1, 1}, {22, 1, 1}, {1, 2, 0}, {22, 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iflag);
    SCOPED_TRACE(c.ksa);
    RVec y(2 * m, 9.0), w(n, -1.0);
    I32 ierr = 99;
    SPRTMM(c.ksa < 1 ? diag.data() : f.sm.data() + n, x.data(), y.data(), w.data(), sys.mspar(),
           sys.mtrees(), sys.msifa(), m, c.ncol, c.ksa, c.iflag, kSparseCholeskyOut, ierr);
    ASSERT_EQ(ierr, 0);
    const bool in_w = c.iflag > 10;
    for (I32 k = 0; k < c.ncol; ++k) {
      const RVec xk(x.begin() + k * m, x.begin() + k * m + n);
      RVec want(n);
      if (c.ksa < 1) {
        for (I32 i = 0; i < n; ++i) want[i] = diag[i] * xk[i];
      } else {
        want = times(c.iflag % 10 == 1 ? transposed(l) : l, xk);
      }
      expect_close(in_w ? w.data() : y.data() + k * m, want, "column " + std::to_string(k + 1));
      EXPECT_EQ(y[k * m + n], 9.0);  // rows past NEQ untouched
    }
    if (in_w) {
      EXPECT_EQ(y, RVec(2 * m, 9.0));
    }
  }
  // The product may replace its operand.
  RVec xy(x.begin(), x.begin() + m), w(n);
  I32 ierr = 99;
  SPRTMM(f.sm.data() + n, xy.data(), xy.data(), w.data(), sys.mspar(), sys.mtrees(), sys.msifa(), m,
         1, 1, 2, kSparseCholeskyOut, ierr);
  ASSERT_EQ(ierr, 0);
  expect_close(xy.data(), times(l, RVec(x.begin(), x.begin() + n)), "in place");
  EXPECT_EQ(sys.sp(kSpStatus), 6);  // left alone on success
  EXPECT_EQ(printed(), "");
}

TEST_F(SparseCholesky, TriangularProductChecks) {
  System sys(2, 2, 1);
  const I32 n = sys.neq;
  RVec a(sys.factor_entries(), 1.0), x(2 * n, 1.0), w(n, 0.0);
  const std::string iflag_text = "     OPTION IFLAG IS SET TO AN ILLEGAL VALUE\n";
  struct Case {
    I32 status, m, ncol, iflag, ierr;
    std::string text;
  };
  const Case cases[] = {
      {-4, n, 1, 1, -1, spr_header("SPRTMM", "  -1") + kNotCleared},
      {66, n, 2, 22, -2,
       spr_header("SPRTMM", "  -2") + iflag_text + "     THE VALUE IS : " + i12(22) + "\n" +
           "     NUMBER OF COLUMNS IN RECTANGULAR MATRIX :" + i12(2) + "\n"},
      {66, n, 2, 11, -2,
       spr_header("SPRTMM", "  -2") + iflag_text + "     THE VALUE IS : " + i12(11) + "\n" +
           "     NUMBER OF COLUMNS IN RECTANGULAR MATRIX :" + i12(2) + "\n"},
      {66, n, 1, -1, -2,
       spr_header("SPRTMM", "  -2") + iflag_text + "     THE VALUE IS : " + i12(-1) + "\n" +
           "     NUMBER OF COLUMNS IN RECTANGULAR MATRIX :" + i12(1) + "\n"},
      {66, n - 1, 1, 2, -3,
       spr_header("SPRTMM", "  -3") + "     INCONSISTENCY IN CONTROL DATA\n" +
           "     ORDER OF B, C IS GIVEN AS : " + i12(n - 1) + "\n" +
           "     ORDER OF A IS GIVEN AS    : " + i12(n) + "\n" +
           " ORDER OF B,C MUST BE GREATER THAN OR EQUAL TO ORDER OF A\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iflag);
    sys.mspar()[kSpStatus - 1] = c.status;
    RVec y(2 * n, 4.0);
    I32 ierr = 0;
    SPRTMM(a.data(), x.data(), y.data(), w.data(), sys.mspar(), sys.mtrees(), sys.msifa(), c.m,
           c.ncol, 1, c.iflag, kSparseCholeskyOut, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(sys.sp(kSpStatus), -10);
    EXPECT_EQ(y, RVec(2 * n, 4.0));
    EXPECT_EQ(printed(), c.text);
  }
}

// The Lanczos operators against dense computations: A (indefinite for the
// L D L^T options) and B on the same structure; B given by its Cholesky
// factor or as assembled, in the factor-storage layout after M values, or
// as a diagonal at the start of BA.
class SparseOperators : public TerminalTest {
 protected:
  std::mt19937 gen{31};
  System sys{4, 2, 2};
  I32 n = sys.neq, m = n + 2;
  Dense a = sys.matrix(gen, false);
  Dense spd = sys.matrix(gen, true);  // A for the Cholesky options
  Dense b = sys.matrix(gen, true);
  RVec bdiag;
  RVec x0;

  void SetUp() override {
    for (I32 i = 1; i <= n; ++i) bdiag.push_back(0.25 + 0.5 * i);
    for (I32 i = 0; i < m; ++i) x0.push_back(std::sin(1.0 + i));
  }
  RVec x0n() const { return RVec(x0.begin(), x0.begin() + n); }
  // B as a dense matrix: the diagonal or the full matrix.
  Dense b_dense(bool diagonal) const {
    if (!diagonal) return b;
    Dense d(n);
    for (I32 i = 1; i <= n; ++i) d(i, i) = bdiag[i - 1];
    return d;
  }
  // BA: the diagonal values, or M values followed by B's storage (its
  // Cholesky factor when FACTORED).
  RVec b_array(bool diagonal, bool factored) {
    if (diagonal) return bdiag;
    if (!factored) return sys.storage(b, m);
    System::Factor fb = sys.factorise(b, true, 0.0);
    EXPECT_EQ(fb.ierr, 0);
    RVec ba(m, -33.0);
    ba.insert(ba.end(), fb.sm.begin() + n, fb.sm.end());
    return ba;
  }
};

TEST_F(SparseOperators, OptionsAgainstDenseOperators) {
  struct Case {
    I32 iflag, ksb;
  };
  const Case cases[] = {{1, 0},  {2, -1}, {3, 0},  {4, -1}, {1, -2}, {2, -2}, {3, -2},
                        {4, -2}, {5, 0},  {6, 1},  {5, 2},  {6, 2}};
  const RVec x = x0n();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iflag);
    SCOPED_TRACE(c.ksb);
    const bool ldlt = c.iflag <= 4;
    const bool diagonal = std::abs(c.ksb) == 2;
    RVec ba = b_array(diagonal, ldlt);
    sys.mspar()[kSpStatus - 1] = 66;
    System::Factor fa = sys.factorise(ldlt ? a : spd, !ldlt, 0.0);
    ASSERT_EQ(fa.ierr, 0);
    RVec want;
    if (ldlt) {
      // L_B: the stored factor of B, or the stored diagonal.
      const Dense lb = diagonal ? b_dense(true) : cholesky(b);
      want = solve_sparse_cholesky(a, times(lb, x));
      if (c.iflag >= 3) want = times(transposed(lb), want);
    } else {
      const Dense l = cholesky(spd);
      want = solve_sparse_cholesky(
          l, times(b_dense(diagonal), solve_sparse_cholesky(transposed(l), x)));
    }
    RVec xv = x0, y(m, 7.0), w(n, -1.0);
    I32 ierr = 99;
    SPRSMM(fa.sm.data(), ba.data(), xv.data(), y.data(), w.data(), sys.mspar(), sys.mtrees(),
           sys.msifa(), fa.iwork.data(), m, ldlt ? 2 : 3, c.ksb, c.iflag, kSparseCholeskyOut, ierr);
    ASSERT_EQ(ierr, 0);
    const bool into_y = c.iflag % 2 == 0;
    expect_close(into_y ? y.data() : xv.data(), want, "result");
    if (into_y) {
      EXPECT_EQ(xv, x0);  // X kept
      EXPECT_EQ(y[n], 7.0);
      EXPECT_EQ(y[n + 1], 7.0);
    } else {
      EXPECT_EQ(y, RVec(m, 7.0));
      EXPECT_EQ(xv[n], x0[n]);
      EXPECT_EQ(xv[n + 1], x0[n + 1]);
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SparseOperators, RefusedAndIgnoredOptions) {
  sys.mspar()[kSpStatus - 1] = 66;
  System::Factor fa = sys.factorise(a, false, 0.0);
  ASSERT_EQ(fa.ierr, 0);
  RVec ba = b_array(false, false);
  struct Case {
    I32 iflag, ksa, ksb, ierr;
    std::string text;
  };
  auto illegal = [](const char* values) {
    return kSmmHeading + "Illegal parameter(s) - IFLAG, KSA, KSB = " + values + "\n";
  };
  const Case cases[] = {
      {1, 3, 0, -1, illegal("       1       3       0")},
      {2, 2, 1, -1, illegal("       2       2       1")},
      {4, 2, 2, -1, illegal("       4       2       2")},
      {5, 2, 0, -1, illegal("       5       2       0")},
      {6, 3, -1, -1, illegal("       6       3      -1")},
      {7, 2, 0, 0, ""},
      {0, 3, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iflag);
    RVec xv = x0, y(m, 7.0), w(n, -1.0);
    const I32 status = sys.sp(kSpStatus);
    I32 ierr = 99;
    SPRSMM(fa.sm.data(), ba.data(), xv.data(), y.data(), w.data(), sys.mspar(), sys.mtrees(),
           sys.msifa(), fa.iwork.data(), m, c.ksa, c.ksb, c.iflag, kSparseCholeskyOut, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(printed(), c.text);
    EXPECT_EQ(xv, x0);
    EXPECT_EQ(y, RVec(m, 7.0));
    EXPECT_EQ(w, RVec(n, -1.0));
    EXPECT_EQ(sys.sp(kSpStatus), status);
  }
  // No print unit: refused silently.
  RVec xv = x0, y(m, 7.0), w(n, -1.0);
  I32 ierr = 99;
  SPRSMM(fa.sm.data(), ba.data(), xv.data(), y.data(), w.data(), sys.mspar(), sys.mtrees(),
         sys.msifa(), fa.iwork.data(), m, 3, 0, 1, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

// A failing step ends the sequence with its own status and message,
// followed by the trace heading.
TEST_F(SparseOperators, FailingStepStopsTheSequence) {
  sys.mspar()[kSpStatus - 1] = 66;
  System::Factor fa = sys.factorise(spd, true, 0.0);
  ASSERT_EQ(fa.ierr, 0);
  RVec ba = b_array(false, false);
  struct Case {
    const char* what;
    I32 iflag, ksa, status, m, ierr, status_after;
    std::string text;
  };
  const Case cases[] = {
      {"status word negative, first step SPRTMM", 3, 2, -4, m, -1, -10,
       spr_header("SPRTMM", "  -1") + kNotCleared + kSmmHeading},
      {"status word negative, first step SPRBS2", 5, 3, -4, m, -1, -7,
       spr_header("SPRBS2", "  -1") + kNotCleared + kSmmHeading},
      {"order of X below NEQ, first step SPRTMM", 2, 2, 66, n - 1, -3, -10,
       spr_header("SPRTMM", "  -3") + "     INCONSISTENCY IN CONTROL DATA\n" +
           "     ORDER OF B, C IS GIVEN AS : " + i12(n - 1) + "\n" +
           "     ORDER OF A IS GIVEN AS    : " + i12(n) + "\n" +
           " ORDER OF B,C MUST BE GREATER THAN OR EQUAL TO ORDER OF A\n" + kSmmHeading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sys.mspar()[kSpStatus - 1] = c.status;
    RVec xv = x0, y(m, 7.0), w(n, -1.0);
    I32 ierr = 99;
    SPRSMM(fa.sm.data(), ba.data(), xv.data(), y.data(), w.data(), sys.mspar(), sys.mtrees(),
           sys.msifa(), fa.iwork.data(), c.m, c.ksa, 0, c.iflag, kSparseCholeskyOut, ierr);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(sys.sp(kSpStatus), c.status_after);
    EXPECT_EQ(printed(), c.text);
    EXPECT_EQ(xv, x0);
    EXPECT_EQ(y, RVec(m, 7.0));
  }
}

}  // namespace
}  // namespace zanto
