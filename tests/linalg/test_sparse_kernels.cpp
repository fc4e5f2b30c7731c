// Blocked dense kernels of the sparse factorisation: the front update against
// a plain column-by-column update, the addition of a child's update matrix
// against a plain entry-by-entry scatter, and whole LDL-transposed and Cholesky
// factorisations of dense matrices held in two supernodes (wide enough for
// several blocks of pivot columns) against plain dense factorisations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "linalg/sparse_control.h"
#include "linalg/sparse_dense_kernels.h"
#include "linalg/sparse_factor.h"
#include "support/dense_kernel_paths.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

// Packed lower triangle of order n by columns, 1-based access.
struct Packed {
  I32 n;
  std::vector<double> v;
  explicit Packed(I32 n_) : n(n_), v(static_cast<size_t>(n_) * (n_ + 1) / 2, 0.0) {}
  double& operator()(I32 r, I32 c) { return v[packed_diag_pos(n, c) + (r - c) - 1]; }
};

Packed random_front(I32 n, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Packed a(n);
  for (auto& x : a.v) x = u(gen);
  return a;
}

using Update = void (*)(double*, I32, I32, I32, I32, I32, bool);

struct UpdateCase {
  I32 n, i0, i1, t0, t1;
};

// Every entry of the front: the targeted ones equal to the plain update to
// rounding, all others bit for bit unchanged; with the portable kernel and
// with the dispatched one on every instruction-set path this processor runs.
TEST(SparseKernels, FrontUpdateMatchesPlainUpdate) {
  const std::vector<UpdateCase> cases = {
      {2, 1, 1, 2, 2},        // one pivot column, one target entry
      {7, 1, 3, 4, 7},        // smaller than one tile
      {13, 2, 5, 6, 9},       // later pivot columns, targets end before the last row
      {61, 1, 17, 18, 61},    // rows not a multiple of any tile
      {150, 1, 1, 2, 150},    // a single pivot column
      {150, 1, 149, 150, 150},  // a single target column and row
      {97, 10, 60, 75, 97},   // a gap between pivot and target columns
      {300, 1, 131, 132, 300},  // more pivot columns than one packed block
      {260, 3, 40, 41, 203},  // several row blocks, targets stop inside them
      {700, 2, 135, 136, 650},  // several blocks of the widest kernel in both directions
      {400, 1, 8, 9, 392},    // target columns exactly two groups of the AVX2 path
  };
  std::mt19937 gen(2024);
  std::uniform_real_distribution<double> w(0.5, 2.0);
  struct Kernel {
    std::string name;
    Update update;
    DenseKernelPath path;
  };
  std::vector<Kernel> kernels = {
      {"portable", front_update_portable, DenseKernelPath::kPortable}};
  for (DenseKernelPath path : available_dense_kernel_paths())
    kernels.push_back({std::string("dispatched ") + dense_kernel_path_name(path), front_update,
                       path});
  for (const auto& c : cases) {
    for (bool weighted : {true, false}) {
      Packed a0 = random_front(c.n, gen);
      for (I32 i = c.i0; i <= c.i1; ++i) a0(i, i) = (i % 3 == 0 ? -1.0 : 1.0) * w(gen);
      Packed ref = a0;
      for (I32 t = c.t0; t <= c.t1; ++t)
        for (I32 i = c.i0; i <= c.i1; ++i) {
          const double m = (weighted ? ref(i, i) : 1.0) * ref(t, i);
          for (I32 r = t; r <= c.n; ++r) ref(r, t) -= m * ref(r, i);
        }
      for (const auto& [name, update, path] : kernels) {
        SCOPED_TRACE(name + " n=" + std::to_string(c.n) + " i=" +
                     std::to_string(c.i0) + ".." + std::to_string(c.i1) + " t=" +
                     std::to_string(c.t0) + ".." + std::to_string(c.t1) +
                     (weighted ? " weighted" : " unweighted"));
        Packed a = a0;
        {
          DenseKernelPathScope scope(path);
          update(a.v.data(), c.n, c.i0, c.i1, c.t0, c.t1, weighted);
        }
        I32 wrong = 0;
        for (I32 col = 1; col <= c.n; ++col)
          for (I32 r = col; r <= c.n; ++r) {
            const bool target = col >= c.t0 && col <= c.t1;
            const double tol = target ? 1e-13 * (c.i1 - c.i0 + 1) * 4.0 : 0.0;
            if (std::fabs(a(r, col) - ref(r, col)) > tol && ++wrong <= 5)
              ADD_FAILURE() << "entry (" << r << "," << col << "): " << a(r, col) << " against "
                            << ref(r, col);
          }
      }
    }
  }
}

enum class RowPattern { kConsecutive, kEveryOther, kRandom };

struct ExtendAddCase {
  I32 nupd, n, split;
  RowPattern rows;
};

// The child's update matrix added into a front held in two parts: every
// entry equal to the plain entry-by-entry sum bit for bit (one addition
// each), all other entries unchanged; with the child's rows on one run of
// consecutive front rows, on isolated rows (more runs than the routine
// groups at once) and on random rows across the two parts.
// The tile kernel handed out for each path (the benchmark measures it) is
// the product of its packed panels, with the tile size of that path.
TEST(SparseKernels, TileKernelOfEveryPathMultipliesItsPanels) {
  constexpr int kc = 37;
  for (DenseKernelPath path : available_dense_kernel_paths()) {
    SCOPED_TRACE(dense_kernel_path_name(path));
    const DenseTileKernel tile = dense_tile_kernel(path);
    const bool wide = path == DenseKernelPath::kAvx512, mid = path == DenseKernelPath::kAvx2;
    EXPECT_EQ(tile.mr, wide ? 16 : mid ? 8 : 4);
    EXPECT_EQ(tile.nr, wide ? 12 : mid ? 6 : 4);
    alignas(64) double ap[16 * kc], bp[kc * 12], acc[16 * 12];
    for (int i = 0; i < tile.mr * kc; ++i) ap[i] = 0.5 + (i % 7) * 0.25;
    for (int i = 0; i < kc * tile.nr; ++i) bp[i] = 1.0 - (i % 5) * 0.125;
    tile.multiply(kc, ap, bp, acc);
    for (int c = 0; c < tile.nr; ++c) {
      for (int r = 0; r < tile.mr; ++r) {
        double sum = 0.0;
        for (int k = 0; k < kc; ++k) sum += ap[k * tile.mr + r] * bp[k * tile.nr + c];
        EXPECT_NEAR(acc[c * tile.mr + r], sum, 1e-12 * std::fabs(sum)) << r << "," << c;
      }
    }
  }
}

TEST(SparseKernels, ExtendAddMatchesPlainScatter) {
  const std::vector<ExtendAddCase> cases = {
      {1, 3, 1, RowPattern::kConsecutive},   // a single entry
      {64, 64, 64, RowPattern::kConsecutive},  // the whole front, all in the first part
      {50, 80, 12, RowPattern::kConsecutive},  // one run across the two parts
      {300, 601, 50, RowPattern::kEveryOther},  // 300 runs: two groups
      {700, 1500, 200, RowPattern::kEveryOther},  // three groups
      {40, 90, 30, RowPattern::kRandom},
      {500, 640, 10, RowPattern::kRandom},
  };
  std::mt19937 gen(31);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (const auto& c : cases) {
    SCOPED_TRACE("nupd=" + std::to_string(c.nupd) + " n=" + std::to_string(c.n) +
                 " split=" + std::to_string(c.split));
    std::vector<I32> pos;
    if (c.rows == RowPattern::kConsecutive) {
      for (I32 r = 0; r < c.nupd; ++r) pos.push_back(c.n - c.nupd + 1 + r);
    } else if (c.rows == RowPattern::kEveryOther) {
      for (I32 r = 0; r < c.nupd; ++r) pos.push_back(2 * r + 2);
    } else {
      std::vector<I32> all(c.n);
      for (I32 r = 0; r < c.n; ++r) all[r] = r + 1;
      std::shuffle(all.begin(), all.end(), gen);
      pos.assign(all.begin(), all.begin() + c.nupd);
      std::sort(pos.begin(), pos.end());
    }
    Packed child = random_front(c.nupd, gen);
    Packed front = random_front(c.n, gen);
    Packed ref = front;
    for (I32 col = 1; col <= c.nupd; ++col)
      for (I32 r = col; r <= c.nupd; ++r) ref(pos[r - 1], pos[col - 1]) += child(r, col);
    // The two parts in separate arrays.
    const I64 z = packed_diag_pos(c.n, c.split + 1) - 1;
    std::vector<double> lead(front.v.begin(), front.v.begin() + z);
    std::vector<double> tail(front.v.begin() + z, front.v.end());
    tail.push_back(-9.0);  // a guard after the tail
    front_extend_add(child.v.data(), c.nupd, pos.data(), lead.data(), tail.data(), c.split, c.n);
    EXPECT_EQ(tail.back(), -9.0);
    tail.pop_back();
    std::copy(lead.begin(), lead.end(), front.v.begin());
    std::copy(tail.begin(), tail.end(), front.v.begin() + z);
    I32 wrong = 0;
    for (I32 col = 1; col <= c.n; ++col)
      for (I32 r = col; r <= c.n; ++r)
        if (front(r, col) != ref(r, col) && ++wrong <= 5)
          ADD_FAILURE() << "entry (" << r << "," << col << "): " << front(r, col) << " against "
                        << ref(r, col);
  }
}

// A dense matrix of order N as two supernodes: equations 1..C1 with rows
// 1..N, and equations C1+1..N, whose front receives the first one's update
// matrix. Together the two trapezoids are the packed lower triangle.
struct TwoSupernodes {
  I32 n, c1, ns;
  std::vector<I32> mspar = std::vector<I32>(50, 0);
  std::vector<I32> mtrees, msifa, iwork;
  std::vector<double> rwork;

  TwoSupernodes(I32 n_, I32 c1_) : n(n_), c1(c1_), ns(c1_ < n_ ? 2 : 1) {
    const I64 s1 = I64{n} * (n + 1) / 2, u1 = I64{n - c1} * (n - c1 + 1) / 2;
    mtrees.assign(4 * ns + 4, 0);
    // Partition, child pointers, child list, row-structure pointers.
    mtrees[0] = 1;
    mtrees[1] = c1 + 1;
    if (ns == 2) mtrees[2] = n + 1;
    I32* cptr = mtrees.data() + ns;  // cptr[j], j = 1..ns+1
    I32* clist = mtrees.data() + 2 * ns + 1;
    I32* xrow = mtrees.data() + 3 * ns + 2;
    cptr[1] = 1;
    cptr[2] = 1;
    xrow[1] = 1;
    xrow[2] = 1 + n;
    if (ns == 2) {
      cptr[3] = 2;
      clist[1] = 1;
      xrow[3] = 1 + n + (n - c1);
    }
    const I32 nsub = ns == 2 ? 2 * n - c1 : n;
    msifa.assign(nsub + 2 * ns + 2, 0);
    for (I32 r = 1; r <= n; ++r) msifa[r - 1] = r;
    for (I32 r = c1 + 1; ns == 2 && r <= n; ++r) msifa[n + r - c1 - 1] = r;
    msifa[nsub] = 1;
    if (ns == 2) msifa[nsub + 1] = static_cast<I32>(1 + s1 - u1);
    mspar[kSpStatus - 1] = kSprNumberSMB;
    mspar[kSpMsifaLength - 1] = static_cast<I32>(msifa.size());
    mspar[kSpMtreesLength - 1] = static_cast<I32>(mtrees.size());
    mspar[kSpNeq - 1] = n;
    mspar[kSpNsuper - 1] = ns;
    mspar[kSpMaxColumns - 1] = c1;
    mspar[kSpMaxFront - 1] = n;
    mspar[kSpRowSubscripts - 1] = nsub;
    mspar[kSpFactorEntries - 1] = static_cast<I32>(s1);
    mspar[kSpFrontalPeak - 1] = static_cast<I32>(std::max(s1, 2 * u1));
    iwork.assign(n + 1, -3);
    rwork.assign(mspar[kSpFrontalPeak - 1], -5.0);
  }

  // SM: the pivots then the factor storage, filled from A.
  std::vector<double> storage(const Packed& a) const {
    std::vector<double> sm(n, -77.0);
    sm.insert(sm.end(), a.v.begin(), a.v.end());
    return sm;
  }
};

// Symmetric matrix with a dominant diagonal of the given signs: without
// pivoting its L D L^T pivots keep those signs.
Packed dominant_matrix(I32 n, std::mt19937& gen, bool with_negatives) {
  Packed a = random_front(n, gen);
  for (I32 i = 1; i <= n; ++i) a(i, i) = (with_negatives && i % 4 == 2 ? -1.0 : 1.0) * (n + 1.0);
  return a;
}

// Plain dense factorisations, column by column: L D L^T with d at the
// diagonal, or Cholesky L.
Packed plain_factor(Packed a, bool cholesky) {
  const I32 n = a.n;
  for (I32 k = 1; k <= n; ++k) {
    for (I32 i = 1; i < k; ++i) {
      const double m = a(k, i) * (cholesky ? 1.0 : a(i, i));
      for (I32 r = k; r <= n; ++r) a(r, k) -= m * a(r, i);
    }
    const double d = cholesky ? std::sqrt(a(k, k)) : a(k, k);
    a(k, k) = d;
    for (I32 r = k + 1; r <= n; ++r) a(r, k) /= d;
  }
  return a;
}

struct FactorCase {
  I32 n, c1;
};

TEST(SparseKernels, FactorisationsMatchPlainDenseFactors) {
  const std::vector<FactorCase> cases = {
      {1, 1}, {5, 5}, {9, 3}, {77, 1}, {130, 130}, {200, 131}, {300, 257}, {263, 129},
  };
  std::mt19937 gen(77);
  for (const auto& c : cases) {
    for (bool cholesky : {false, true}) {
      SCOPED_TRACE("n=" + std::to_string(c.n) + " c1=" + std::to_string(c.c1) +
                   (cholesky ? " Cholesky" : " LDLT"));
      TwoSupernodes st(c.n, c.c1);
      const Packed a = dominant_matrix(c.n, gen, !cholesky);
      const Packed ref = plain_factor(a, cholesky);
      std::vector<double> sm = st.storage(a);
      double tol[3] = {1e-12, -1.0, -1.0};
      I32 ierr = 99;
      (cholesky ? SPRFC2 : SPRFC1)(st.mspar.data(), st.mtrees.data(), st.msifa.data(), sm.data(),
                                   tol, st.iwork.data(), st.rwork.data(), 6, ierr);
      ASSERT_EQ(ierr, 0);
      I32 negatives = 0, wrong = 0;
      for (I32 k = 1; k <= c.n; ++k) {
        negatives += ref.v[packed_diag_pos(c.n, k) - 1] < 0.0;
        EXPECT_NEAR(sm[k - 1], ref.v[packed_diag_pos(c.n, k) - 1], 1e-12 * c.n);
      }
      for (size_t e = 0; e < ref.v.size(); ++e)
        if (std::fabs(sm[c.n + e] - ref.v[e]) > 1e-12 * c.n && ++wrong <= 5)
          ADD_FAILURE() << "factor entry " << e + 1 << ": " << sm[c.n + e] << " against "
                        << ref.v[e];
      EXPECT_EQ(st.mspar[kSpNegativePivots - 1], negatives);
      if (!cholesky && c.n > 1) {
        EXPECT_GT(negatives, 0);
      }
    }
  }
}

using SparseKernelMessages = TerminalTest;

// A = L D L^T with d(150) = 0 and L a dense unit lower factor: the pivot of
// equation 150, in the middle of a block of pivot columns of the second
// supernode, reduces to rounding and is rejected by both factorisations.
TEST_F(SparseKernelMessages, PivotRejectedInsideAWideSupernode) {
  const I32 n = 200, bad = 150;
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(-0.1, 0.1);
  Packed l(n);
  for (auto& x : l.v) x = u(gen);
  std::vector<double> d(n + 1, 1.0);
  d[bad] = 0.0;
  Packed a(n);
  for (I32 c = 1; c <= n; ++c)
    for (I32 r = c; r <= n; ++r) {
      double s = 0.0;
      for (I32 i = 1; i <= c; ++i)
        s += (r == i ? 1.0 : l(r, i)) * d[i] * (c == i ? 1.0 : l(c, i));
      a(r, c) = s;
    }
  for (const char* name : {"SPRFC1", "SPRFC2"}) {
    SCOPED_TRACE(name);
    TwoSupernodes st(n, 131);
    std::vector<double> sm = st.storage(a);
    double tol[3] = {1e-8, -1.0, -1.0};
    I32 ierr = 99;
    printed();
    (std::string(name) == "SPRFC1" ? SPRFC1 : SPRFC2)(st.mspar.data(), st.mtrees.data(),
                                                      st.msifa.data(), sm.data(), tol,
                                                      st.iwork.data(), st.rwork.data(), 6, ierr);
    EXPECT_EQ(ierr, -3);
    EXPECT_EQ(st.mspar[kSpStopEquation - 1], bad);
    EXPECT_EQ(printed(),
              "\n\n\n *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : " + std::string(name) +
                  "\n     WITH ERROR FLAG :   -3\n\n"
                  "     ABSOLUTE PIVOT VALUE REDUCED TO SIZE LESS THAN OR EQUAL TO"
                  " THE THRESHOLD VALUE GIVEN BY TOL(1)\n\n"
                  "     OCCURED IN EQUATION:         150\n\n");
  }
}

}  // namespace
}  // namespace zanto
