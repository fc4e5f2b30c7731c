// Sparse element assembly and product: element matrices of a small frame
// with fixed, prescribed and dependent DOFs are assembled through the real
// sparse set-up and compared entry by entry with a dense T'KT assembly done
// here; the product with the assembled matrix is compared with the dense
// product; the checks and their messages.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "linalg/sparse_assembly.h"
#include "linalg/sparse_control.h"
#include "linalg/system_setup.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using SparseAssemblyIVec = std::vector<I32>;
using RVec = std::vector<double>;
constexpr I32 kSparseAssemblyOut = 6;

// Number right-aligned in a field of w.
std::string field(long v, std::size_t w) {
  const std::string s = std::to_string(v);
  return std::string(w > s.size() ? w - s.size() : 0, ' ') + s;
}
std::string header(const char* name, I32 ierr) {
  return "\n\n\n *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : " + std::string(name) +
         "\n     WITH ERROR FLAG : " + field(ierr, 4) + "\n\n";
}

// Five nodes of six DOFs, node 1 fixed. Constraint equations in order:
//   1  node 5 DOF 1 (DOF 25) prescribed 0.01
//   2  node 3 DOF 1 (DOF 13) = 2.0 * DOF 7 (node 2, a node of the same
//      elements as node 3)
//   3  node 4 DOF 6 (DOF 24) prescribed -0.3
//   4  node 5 DOF 2 (DOF 26) prescribed 0
//   5  node 5 DOF 3 (DOF 27) = 0.2 + 0.5 * DOF 9 - 1.5 * DOF 21
// Node 4 DOF 5 (DOF 23) fixed. Beams (1,2) (2,3) (3,4) (4,5) (1,3) (2,5), a
// one-node element on node 5 and a spring that names node 2 twice.
struct SparseAssemblyFrame {
  static constexpr I32 kNodes = 5, kDofs = 30;
  SparseAssemblyIVec madof{1, 7, 13, 19, 25, 31};
  SparseAssemblyIVec mnpex{1, 2, 3, 4, 5};
  SparseAssemblyIVec msc = SparseAssemblyIVec(kDofs, 1);
  SparseAssemblyIVec mpmceq{1, 2, 4, 5, 6, 9};
  SparseAssemblyIVec mmceq{25, 13, 7, 24, 26, 27, 9, 21};
  RVec ttcc{0.01, 0.0, 2.0, -0.3, 0.0, 0.2, 0.5, -1.5};
  SparseAssemblyIVec mpmnpc{1, 3, 5, 7, 9, 11, 13, 14, 16};
  SparseAssemblyIVec mnpc{1, 2, 2, 3, 3, 4, 4, 5, 1, 3, 2, 5, 5, 2, 2};
  SparseAssemblyIVec mpar = SparseAssemblyIVec(50, 0);
  SparseAssemblyIVec meqn = SparseAssemblyIVec(kDofs, 0);
  SparseAssemblyIVec msol = SparseAssemblyIVec(12000, -5);
  std::vector<RVec> ek;  // element matrices, full symmetric by columns
  I32 neq = 0;
  I32 used = 0;  // words of MSOL the set-up took

  SparseAssemblyFrame() {
    for (I32 d = 1; d <= 6; ++d) msc[d - 1] = 0;
    for (I32 d : {13, 23, 24, 25, 26, 27}) msc[d - 1] = 0;
    mpar[0] = kNodes;
    mpar[1] = nel();
    mpar[2] = kDofs;
    mpar[6] = I32(mpmceq.size()) - 1;
    mpar[19] = 12;
    std::uint32_t seed = 12345;
    auto next = [&] {
      seed = seed * 1103515245u + 12345u;
      return double((seed >> 8) % 2001) / 100.0 - 10.0;
    };
    for (I32 e = 1; e <= nel(); ++e) {
      const I32 n = nedof(e);
      RVec k(std::size_t(n) * n);
      for (I32 j = 0; j < n; ++j) {
        for (I32 i = 0; i <= j; ++i) k[j * n + i] = k[i * n + j] = next();
        k[j * n + j] += 50.0;
      }
      ek.push_back(k);
    }
  }
  I32 nel() const { return I32(mpmnpc.size()) - 1; }
  I32 nedof(I32 e) const {
    I32 n = 0;
    for (I32 p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p) n += madof[mnpc[p - 1]] - madof[mnpc[p - 1] - 1];
    return n;
  }
  void setup() {
    I32 length = I32(msol.size());
    I32 ierr = 0;
    MPRASS(2, msol.data(), length, mnpex.data(), madof.data(), mpmnpc.data(), mnpc.data(),
           msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(), kSparseAssemblyOut,
           ierr);
    ASSERT_EQ(ierr, 0);
    used = length;
    neq = mspar(kSpNeq);
    ASSERT_EQ(neq, 30 - 6 - 1 - 5);  // node 1, DOF 23, the constrained
    ASSERT_EQ(mpar[8], 3);  // prescribed DOFs
  }
  I32* sec(I32 k) { return msol.data() + msol[k - 1] - 1; }
  I32 mspar(I32 slot) { return sec(kMsolMspar)[slot - 1]; }
  I32 factor_entries() { return mspar(kSpFactorEntries); }

  I32 assemble(I32 e, RVec& sm, RVec& sv, I32 nsv,
               const SparseAssemblyIVec* mspar_override = nullptr, I32 nedof_override = -1) {
    SparseAssemblyIVec iwork(std::size_t(mspar(kSpAssemblyWork)), -77);
    const I32* msp = mspar_override ? mspar_override->data() : sec(kMsolMspar);
    I32 ierr = 99;
    SPRADM(ek[e - 1].data(), ttcc.data(), mpar.data(), msp, madof.data(), meqn.data(),
           mpmnpc.data(), mnpc.data(), mpmceq.data(), mmceq.data(), sec(kMsolMsica),
           sec(kMsolMtrees), sec(kMsolMsifa), sec(kMsolMeqmap), sm.data(), sv.data(), iwork.data(),
           e, nedof_override >= 0 ? nedof_override : nedof(e), kSparseAssemblyOut, nsv, ierr);
    return ierr;
  }

  // Dense T (NDOF x NEQ) and constants c.
  void mapping(std::vector<RVec>& t, RVec& c) const {
    t.assign(kDofs, RVec(neq, 0.0));
    c.assign(kDofs, 0.0);
    for (I32 d = 1; d <= kDofs; ++d) {
      const I32 e = meqn[d - 1];
      if (e > 0) t[d - 1][e - 1] = 1.0;
      if (e < 0) {
        const I32 m = -e;
        c[d - 1] = ttcc[mpmceq[m - 1] - 1];
        for (I32 k = mpmceq[m - 1] + 1; k < mpmceq[m]; ++k) {
          t[d - 1][meqn[mmceq[k - 1] - 1] - 1] += ttcc[k - 1];
        }
      }
    }
  }
  // Global K over all DOFs.
  std::vector<RVec> global_k() const {
    std::vector<RVec> k(kDofs, RVec(kDofs, 0.0));
    for (I32 e = 1; e <= nel(); ++e) {
      SparseAssemblyIVec dofs;
      for (I32 p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p) {
        for (I32 d = madof[mnpc[p - 1] - 1]; d < madof[mnpc[p - 1]]; ++d) dofs.push_back(d);
      }
      // Two DOFs of one equation (a node named twice) add their coupling
      // once, from the upper triangle, as the skyline assembly does.
      const std::size_t n = dofs.size();
      for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
          if (i > j && dofs[i] == dofs[j]) continue;
          k[dofs[i] - 1][dofs[j] - 1] += ek[e - 1][j * n + i];
        }
      }
    }
    return k;
  }
  // T'KT and -T'K c_w (c_w the constants kept by column selector KEEP).
  std::vector<RVec> reduced() const {
    std::vector<RVec> t;
    RVec c;
    mapping(t, c);
    const auto k = global_k();
    std::vector<RVec> r(neq, RVec(neq, 0.0));
    for (I32 a = 0; a < neq; ++a)
      for (I32 b = 0; b < neq; ++b)
        for (I32 i = 0; i < kDofs; ++i)
          for (I32 j = 0; j < kDofs; ++j) r[a][b] += t[i][a] * k[i][j] * t[j][b];
    return r;
  }
  RVec rhs(const SparseAssemblyIVec& keep_dofs) const {
    std::vector<RVec> t;
    RVec c;
    mapping(t, c);
    const auto k = global_k();
    RVec kept(kDofs, 0.0);
    for (I32 d : keep_dofs) kept[d - 1] = c[d - 1];
    RVec r(neq, 0.0);
    for (I32 a = 0; a < neq; ++a)
      for (I32 i = 0; i < kDofs; ++i)
        for (I32 j = 0; j < kDofs; ++j) r[a] -= t[i][a] * k[i][j] * kept[j];
    return r;
  }
};

using SparseAssembly = TerminalTest;

// Visits every stored entry of the factor structure: f(row, column, index
// in SM, 1-based).
template <class F>
void each_entry(const I32* mspar, const I32* tr, const I32* ifa, F f) {
  const I32 ns = mspar[kSpNsuper - 1], neq = mspar[kSpNeq - 1];
  const I32* xrow = tr + mspar[kSpOffRowPointers - 1] - 1;
  const I32* yst = ifa + mspar[kSpOffFactorPointers - 1] - 1;
  for (I32 s = 1; s <= ns; ++s) {
    const I32 n = xrow[s] - xrow[s - 1];
    I32 pos = yst[s - 1];
    for (I32 q = tr[s - 1]; q < tr[s]; ++q) {
      const I32 k = q - tr[s - 1] + 1;
      for (I32 p = k; p <= n; ++p) f(ifa[xrow[s - 1] + p - 2], q, neq + pos + p - k);
      pos += n - k + 1;
    }
  }
}
template <class F>
void each_entry(SparseAssemblyFrame& fr, F f) {
  each_entry(fr.sec(kMsolMspar), fr.sec(kMsolMtrees), fr.sec(kMsolMsifa), f);
}

TEST_F(SparseAssembly, MatrixEqualsDenseReducedAssemblyAndRightHandSideTheConstants) {
  SparseAssemblyFrame fr;
  fr.setup();
  ASSERT_EQ(printed(), "");
  const I32 neq = fr.neq;
  RVec sm(std::size_t(neq + fr.factor_entries()), 0.0);
  RVec sv(neq, 0.0);
  for (I32 e = 1; e <= fr.nel(); ++e) ASSERT_EQ(fr.assemble(e, sm, sv, 1), 0) << e;
  EXPECT_EQ(printed(), "");
  const auto r = fr.reduced();
  std::vector<std::vector<bool>> seen(neq, std::vector<bool>(neq, false));
  I32 visited = 0;
  each_entry(fr, [&](I32 row, I32 col, I32 idx) {
    ++visited;
    seen[row - 1][col - 1] = true;
    EXPECT_NEAR(sm[idx - 1], r[row - 1][col - 1], 1e-9) << row << "," << col;
  });
  EXPECT_EQ(visited, fr.factor_entries());
  for (I32 a = 0; a < neq; ++a) {
    for (I32 b = 0; b <= a; ++b) {
      if (r[a][b] != 0.0) {
        EXPECT_TRUE(seen[a][b]) << "entry outside the structure " << a + 1 << "," << b + 1;
      }
    }
  }
  for (I32 i = 0; i < neq; ++i) EXPECT_EQ(sm[i], 0.0);  // pivot slots untouched
  // One right-hand side: every prescribed and dependent constant.
  const RVec want = fr.rhs({25, 13, 24, 26, 27});
  for (I32 i = 0; i < neq; ++i) EXPECT_NEAR(sv[i], want[i], 1e-9) << i + 1;
}

// The set-up stores where every element's vertex blocks lie in the factor
// storage, and the factor position of every entry an element adds, when the
// area has room; without the position lists the assembly adds each element
// from its block record, without the records too it places the blocks
// itself: the same sums bit for bit.
TEST_F(SparseAssembly, StoredPositionsBlockPlacesAndOwnGiveTheSameAssembly) {
  SparseAssemblyFrame fr;
  fr.setup();
  ASSERT_GT(fr.mspar(kSpElementBlocks), 0);
  ASSERT_GT(fr.mspar(kSpElementPositions), 0);
  // Element 1 (nodes 1 and 2, node 1 fixed) lists the 21 pairs of its six
  // free DOFs, element 2 (nodes 2 and 3, DOF 13 dependent) the 66 of its
  // eleven; the spring that names node 2 twice gets an empty list.
  const I32* lists = fr.sec(kMsolMsifa) + fr.mspar(kSpElementPositions) - 1;
  EXPECT_EQ(lists[lists[0] - 1], 21);
  EXPECT_EQ(lists[lists[1] - 1], 66);
  EXPECT_EQ(lists[lists[fr.nel() - 1] - 1], 0);

  const I32 neq = fr.neq;
  const I32 nsm = neq + fr.factor_entries();
  SparseAssemblyIVec records(fr.sec(kMsolMspar), fr.sec(kMsolMspar) + kMsparLength);
  records[kSpElementPositions - 1] = 0;
  SparseAssemblyIVec own = records;
  own[kSpElementBlocks - 1] = 0;
  for (I32 nsv : {1, 3, 0}) {
    const I32 columns = nsv == 3 ? 3 : 1;
    for (const SparseAssemblyIVec* other : {&records, &own}) {
      RVec sm(nsm, 0.0), sv(columns * neq, 0.0), sm_other(nsm, 0.0), sv_other(columns * neq, 0.0);
      for (I32 e = 1; e <= fr.nel(); ++e) {
        ASSERT_EQ(fr.assemble(e, sm, sv, nsv), 0);
        ASSERT_EQ(fr.assemble(e, sm_other, sv_other, nsv, other), 0);
      }
      EXPECT_EQ(sm, sm_other) << nsv;
      EXPECT_EQ(sv, sv_other) << nsv;
    }
  }

  // Both only save time: an area that holds the set-up without them and,
  // behind it, the arrays the analysis books later (six reals of the
  // factor's size, 64 of NEQ, the frontal scratch) gives them no room; the
  // block records need their own length beyond that, the position lists
  // twice theirs (the areas below are the edges). The set-up succeeds
  // either way, and the assembly is the same.
  const I32 position_words = fr.mspar(kSpMsifaLength) - fr.mspar(kSpElementPositions) + 1;
  const I32 record_words = fr.mspar(kSpElementPositions) - fr.mspar(kSpElementBlocks);
  const I32 later = 6 * 2 * (neq + fr.factor_entries()) + 64 * neq +
                    2 * std::max(fr.mspar(kSpMaxFront), fr.mspar(kSpFrontalPeak));
  struct Area {
    I32 words;
    bool records, positions;
  };
  for (const Area area : {Area{fr.used + later + position_words - 1, true, true},
                          Area{fr.used + later + position_words - 2, true, false},
                          Area{fr.used + later - position_words - 1, true, false},
                          Area{fr.used + later - position_words - 2, false, false}}) {
    SCOPED_TRACE(area.words);
    SparseAssemblyFrame other;
    other.msol.assign(std::size_t(area.words), -5);
    other.setup();
    EXPECT_EQ(other.mspar(kSpElementBlocks) > 0, area.records);
    EXPECT_EQ(other.mspar(kSpElementPositions) > 0, area.positions);
    EXPECT_EQ(other.used, fr.used - (area.positions ? 0 : position_words) -
                              (area.records ? 0 : record_words));
    RVec sm(nsm, 0.0), sv(neq, 0.0), sm_other(nsm, 0.0), sv_other(neq, 0.0);
    for (I32 e = 1; e <= fr.nel(); ++e) {
      ASSERT_EQ(fr.assemble(e, sm, sv, 1), 0);
      ASSERT_EQ(other.assemble(e, sm_other, sv_other, 1), 0);
    }
    EXPECT_EQ(sm, sm_other);
    EXPECT_EQ(sv, sv_other);
  }
  EXPECT_EQ(printed(), "");
}

// An element of more than eight vertices, assembled without stored block
// places, builds its place record in the work list IWORK: one-DOF nodes in
// a row (node 1 fixed), one element over all of them and springs between
// neighbours; from 50 nodes on (49 DOFs) the big element has too many DOFs
// for a position list. Both sums are compared with a dense assembly.
TEST_F(SparseAssembly, ElementOfManyVerticesPlacesItsBlocksInTheWorkList) {
  for (const I32 kNodes : {10, 49, 50, 80}) {
    SCOPED_TRACE(kNodes);
    SparseAssemblyIVec madof(kNodes + 1), mnpex(kNodes), msc(kNodes, 1);
    for (I32 i = 0; i <= kNodes; ++i) madof[i] = i + 1;
    for (I32 i = 0; i < kNodes; ++i) mnpex[i] = i + 1;
    msc[0] = 0;
    SparseAssemblyIVec mpmceq{1}, mmceq{0};
    RVec ttcc{0.0};
    SparseAssemblyIVec mpmnpc{1}, mnpc;
    for (I32 n = 1; n <= kNodes; ++n) mnpc.push_back(n);
    mpmnpc.push_back(I32(mnpc.size()) + 1);
    for (I32 n = 1; n < kNodes; ++n) {
      mnpc.insert(mnpc.end(), {n, n + 1});
      mpmnpc.push_back(I32(mnpc.size()) + 1);
    }
    const I32 nel = I32(mpmnpc.size()) - 1;
    SparseAssemblyIVec mpar(50, 0), meqn(kNodes, 0), msol(400000, -5);
    mpar[0] = kNodes;
    mpar[1] = nel;
    mpar[2] = kNodes;
    MXELDF(madof.data(), mpmnpc.data(), mnpc.data(), mpar.data());
    I32 length = I32(msol.size()), ierr = 0;
    MPRASS(2, msol.data(), length, mnpex.data(), madof.data(), mpmnpc.data(), mnpc.data(),
           msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(),
           kSparseAssemblyOut, ierr);
    ASSERT_EQ(ierr, 0);
    auto sec = [&](I32 k) { return msol.data() + msol[k - 1] - 1; };
    const I32* mspar = sec(kMsolMspar);
    ASSERT_GT(mspar[kSpElementBlocks - 1], 0);
    ASSERT_EQ(mspar[kSpMaxElementVertices - 1], kNodes - 1);
    ASSERT_GT(mspar[kSpElementPositions - 1], 0);
    const I32* lists = sec(kMsolMsifa) + mspar[kSpElementPositions - 1] - 1;
    EXPECT_EQ(lists[lists[0] - 1], kNodes <= 49 ? (kNodes - 1) * kNodes / 2 : 0);
    EXPECT_EQ(lists[lists[1] - 1], 1);  // the spring from fixed node 1
    SparseAssemblyIVec own(mspar, mspar + kMsparLength);
    own[kSpElementBlocks - 1] = 0;

    const I32 neq = mspar[kSpNeq - 1];
    const std::size_t nsm = std::size_t(neq) + std::size_t(mspar[kSpFactorEntries - 1]);
    RVec stored(nsm, 0.0), built(nsm, 0.0), sv(neq, 0.0);
    std::vector<RVec> dense(neq, RVec(neq, 0.0));
    for (I32 e = 1; e <= nel; ++e) {
      const I32 n = mpmnpc[e] - mpmnpc[e - 1];
      RVec ek(std::size_t(n) * n);
      for (I32 j = 0; j < n; ++j) {
        for (I32 i = 0; i <= j; ++i) ek[j * n + i] = ek[i * n + j] = 0.25 * (i + 1) - 0.5 * j + e;
        ek[j * n + j] += 40.0;
      }
      for (I32 j = 0; j < n; ++j) {
        for (I32 i = 0; i < n; ++i) {
          const I32 r = meqn[mnpc[mpmnpc[e - 1] - 1 + i] - 1];
          const I32 c = meqn[mnpc[mpmnpc[e - 1] - 1 + j] - 1];
          if (r > 0 && c > 0) dense[r - 1][c - 1] += ek[j * n + i];
        }
      }
      const I32* own_mspar = own.data();
      for (auto [msp, sm] : {std::pair{mspar, &stored}, std::pair{own_mspar, &built}}) {
        SparseAssemblyIVec iwork(std::size_t(mspar[kSpAssemblyWork - 1]), -77);
        ierr = 99;
        SPRADM(ek.data(), ttcc.data(), mpar.data(), msp, madof.data(), meqn.data(),
               mpmnpc.data(), mnpc.data(), mpmceq.data(), mmceq.data(), sec(kMsolMsica),
               sec(kMsolMtrees), sec(kMsolMsifa), sec(kMsolMeqmap), sm->data(), sv.data(),
               iwork.data(), e, n, kSparseAssemblyOut, 0, ierr);
        ASSERT_EQ(ierr, 0) << e;
      }
    }
    EXPECT_EQ(stored, built);
    I32 visited = 0;
    each_entry(mspar, sec(kMsolMtrees), sec(kMsolMsifa), [&](I32 row, I32 col, I32 idx) {
      ++visited;
      EXPECT_NEAR(stored[idx - 1], dense[row - 1][col - 1], 1e-9) << row << "," << col;
    });
    EXPECT_EQ(visited, mspar[kSpFactorEntries - 1]);
  }
  EXPECT_EQ(printed(), "");
}

// A grid of 6-DOF nodes (node 1 fixed, node 41 with a prescribed DOF)
// joined by beams along and across its cells: every beam without
// constrained DOFs is one that the assembly adds from its position list
// alone (those at node 1 with the DOFs of no equation left out), the six at
// node 41 are not, nor is any beam asked with a DOF count other than its
// own or for right-hand sides alone. Adding the listed beams that way and
// the others one by one, in element order, gives the one-by-one sums bit
// for bit.
TEST_F(SparseAssembly, ListedElementsAddedFromTheirListsGiveTheOneByOneSums) {
  constexpr I32 kSide = 9, kNodes = kSide * kSide, kDofs = 6 * kNodes;
  SparseAssemblyIVec madof(kNodes + 1), mnpex(kNodes), msc(kDofs, 1);
  for (I32 i = 0; i <= kNodes; ++i) madof[i] = 6 * i + 1;
  for (I32 i = 0; i < kNodes; ++i) mnpex[i] = i + 1;
  for (I32 d = 0; d < 6; ++d) msc[d] = 0;  // node 1 fixed
  msc[6 * 40 + 2] = 0;                      // node 41 DOF 3 prescribed
  SparseAssemblyIVec mpmceq{1, 2}, mmceq{6 * 40 + 3};
  RVec ttcc{0.05};
  SparseAssemblyIVec mpmnpc{1}, mnpc;
  const auto node = [](I32 r, I32 c) { return r * kSide + c + 1; };
  const auto beam = [&](I32 a, I32 b) {
    mnpc.insert(mnpc.end(), {a, b});
    mpmnpc.push_back(I32(mnpc.size()) + 1);
  };
  for (I32 r = 0; r < kSide; ++r) {
    for (I32 c = 0; c < kSide; ++c) {
      if (c + 1 < kSide) beam(node(r, c), node(r, c + 1));
      if (r + 1 < kSide) beam(node(r, c), node(r + 1, c));
      if (r + 1 < kSide && c + 1 < kSide) beam(node(r + 1, c), node(r, c + 1));
    }
  }
  const I32 nel = I32(mpmnpc.size()) - 1;
  SparseAssemblyIVec mpar(50, 0), meqn(kDofs, 0), msol(2000000, -5);
  mpar[0] = kNodes;
  mpar[1] = nel;
  mpar[2] = kDofs;
  mpar[6] = 1;
  MXELDF(madof.data(), mpmnpc.data(), mnpc.data(), mpar.data());
  I32 length = I32(msol.size()), ierr = 0;
  MPRASS(2, msol.data(), length, mnpex.data(), madof.data(), mpmnpc.data(), mnpc.data(),
         msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(), kSparseAssemblyOut,
         ierr);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(mpar[8], 1);  // one prescribed DOF
  auto sec = [&](I32 k) { return msol.data() + msol[k - 1] - 1; };
  const I32* mspar = sec(kMsolMspar);
  ASSERT_GT(mspar[kSpElementPositions - 1], 0);
  const I32 neq = mspar[kSpNeq - 1];
  const std::size_t nsm = std::size_t(neq) + std::size_t(mspar[kSpFactorEntries - 1]);

  std::uint32_t seed = 777;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) % 20001) / 1000.0 - 10.0;
  };
  RVec ek(std::size_t(nel) * 144);
  for (I32 e = 0; e < nel; ++e) {
    double* k = ek.data() + std::size_t(e) * 144;
    for (I32 j = 0; j < 12; ++j)
      for (I32 i = 0; i <= j; ++i) k[j * 12 + i] = k[i * 12 + j] = next();
  }
  const auto listed = [&](I32 e, I32 nedof, I32 nsv, SprListedElement& x) {
    return spr_listed_element(mpar.data(), mspar, madof.data(), meqn.data(), mpmnpc.data(),
                              mnpc.data(), sec(kMsolMsica), sec(kMsolMsifa), e, nedof, nsv, x);
  };
  const auto one_by_one = [&](I32 e, RVec& sm, RVec& sv) {
    SparseAssemblyIVec iwork(std::size_t(mspar[kSpAssemblyWork - 1]), -77);
    SPRADM(ek.data() + std::size_t(e - 1) * 144, ttcc.data(), mpar.data(), mspar, madof.data(),
           meqn.data(), mpmnpc.data(), mnpc.data(), mpmceq.data(), mmceq.data(), sec(kMsolMsica),
           sec(kMsolMtrees), sec(kMsolMsifa), sec(kMsolMeqmap), sm.data(), sv.data(),
           iwork.data(), e, 12, kSparseAssemblyOut, 1, ierr);
    ASSERT_EQ(ierr, 0) << e;
  };
  RVec want(nsm, 0.0), sv_want(neq, 0.0), got(nsm, 0.0), sv_got(neq, 0.0);
  I32 listed_count = 0;
  for (I32 e = 1; e <= nel; ++e) {
    SCOPED_TRACE(e);
    const bool constrained = mnpc[2 * (e - 1)] == 41 || mnpc[2 * e - 1] == 41;
    SprListedElement x;
    EXPECT_FALSE(listed(e, 11, 1, x));
    EXPECT_FALSE(listed(e, 12, -1, x));
    one_by_one(e, want, sv_want);
    if (listed(e, 12, 1, x)) {
      EXPECT_FALSE(constrained);
      ++listed_count;
      RVec values(std::size_t(x.count), -1.0);
      spr_pack_listed(x, ek.data() + std::size_t(e - 1) * 144, values.data());
      spr_add_packed(mspar, got.data(), x, values.data());
    } else {
      EXPECT_TRUE(constrained);
      one_by_one(e, got, sv_got);
    }
  }
  EXPECT_EQ(listed_count, nel - 6);
  EXPECT_EQ(0, std::memcmp(got.data(), want.data(), nsm * sizeof(double)));
  EXPECT_EQ(sv_got, sv_want);
  // Without position lists (an area too small for them) no element is
  // listed.
  SparseAssemblyIVec no_lists(mspar, mspar + kMsparLength);
  no_lists[kSpElementPositions - 1] = 0;
  SprListedElement x;
  EXPECT_FALSE(spr_listed_element(mpar.data(), no_lists.data(), madof.data(), meqn.data(),
                                  mpmnpc.data(), mnpc.data(), sec(kMsolMsica), sec(kMsolMsifa),
                                  2, 12, 1, x));
  EXPECT_EQ(printed(), "");
}

TEST_F(SparseAssembly, RightHandSideModes) {
  SparseAssemblyFrame fr;
  fr.setup();
  const I32 neq = fr.neq;
  const I32 nsm = neq + fr.factor_entries();
  // NSV = -1: SM untouched, SV as with NSV = 1.
  {
    RVec sm(nsm, 0.0), sv(neq, 0.0);
    for (I32 e = 1; e <= fr.nel(); ++e) ASSERT_EQ(fr.assemble(e, sm, sv, -1), 0);
    EXPECT_EQ(sm, RVec(nsm, 0.0));
    const RVec want = fr.rhs({25, 13, 24, 26, 27});
    for (I32 i = 0; i < neq; ++i) EXPECT_NEAR(sv[i], want[i], 1e-9) << i + 1;
  }
  // NSV = +-MPAR(9) = 3: one column per prescribed DOF in constraint order
  // (DOF 25, 24, 26); the dependent DOF's constant is left out.
  for (I32 nsv : {3, -3}) {
    RVec sm(nsm, 0.0), sv(3 * neq, 0.0), sm1(nsm, 0.0), sv1(neq, 0.0);
    for (I32 e = 1; e <= fr.nel(); ++e) {
      ASSERT_EQ(fr.assemble(e, sm, sv, nsv), 0);
      ASSERT_EQ(fr.assemble(e, sm1, sv1, 0), 0);
    }
    const SparseAssemblyIVec order{25, 24, 26};
    for (I32 w = 0; w < 3; ++w) {
      const RVec want = fr.rhs({order[w]});
      for (I32 i = 0; i < neq; ++i) EXPECT_NEAR(sv[w * neq + i], want[i], 1e-9) << w << i;
    }
    EXPECT_EQ(sm, nsv > 0 ? sm1 : RVec(nsm, 0.0)) << nsv;
  }
  // Element 1 (node 1 fixed, node 2 free) has no constrained DOF: SV stays
  // untouched.
  {
    RVec sm(nsm, 0.0), sv(neq, 0.0);
    ASSERT_EQ(fr.assemble(1, sm, sv, 1), 0);
    EXPECT_EQ(sv, RVec(neq, 0.0));
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SparseAssembly, ProductEqualsDenseProduct) {
  SparseAssemblyFrame fr;
  fr.setup();
  const I32 neq = fr.neq;
  RVec sm(std::size_t(neq + fr.factor_entries()), 0.0);
  RVec sv(neq, 0.0);
  for (I32 e = 1; e <= fr.nel(); ++e) ASSERT_EQ(fr.assemble(e, sm, sv, 0), 0);
  const auto r = fr.reduced();
  const I32 m = neq + 2, n = 2;
  RVec x(m * n);
  for (I32 i = 0; i < m * n; ++i) x[i] = std::sin(1.0 + i);
  RVec ax(neq * n, 0.0);
  for (I32 k = 0; k < n; ++k)
    for (I32 a = 0; a < neq; ++a)
      for (I32 b = 0; b < neq; ++b) ax[k * neq + a] += r[a][b] * x[k * m + b];
  struct Case {
    I32 iflag;
    double keep, add;  // Y = keep * Y0 + add * A X
  };
  for (const Case c : {Case{1, 0, 1}, {-1, 0, -1}, {2, 1, 1}, {-2, 1, -1}}) {
    RVec y(m * n);
    for (I32 i = 0; i < m * n; ++i) y[i] = 0.5 * i;
    RVec w(neq, -1.0);
    I32 ierr = 7;
    SPRPRM(sm.data() + neq, x.data(), y.data(), w.data(), fr.sec(kMsolMspar), fr.sec(kMsolMtrees),
           fr.sec(kMsolMsifa), m, n, 1, c.iflag, kSparseAssemblyOut, ierr);
    ASSERT_EQ(ierr, 0);
    for (I32 k = 0; k < n; ++k) {
      for (I32 a = 0; a < neq; ++a) {
        EXPECT_NEAR(y[k * m + a], c.keep * 0.5 * (k * m + a) + c.add * ax[k * neq + a], 1e-9);
      }
      for (I32 a = neq; a < m; ++a) EXPECT_EQ(y[k * m + a], 0.5 * (k * m + a));  // untouched
    }
  }
  // IFLAG 88: the product in W, Y untouched.
  RVec y(m, 3.0), w(neq, 0.0);
  I32 ierr = 0;
  SPRPRM(sm.data() + neq, x.data(), y.data(), w.data(), fr.sec(kMsolMspar), fr.sec(kMsolMtrees),
         fr.sec(kMsolMsifa), m, 1, 1, 88, kSparseAssemblyOut, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(y, RVec(m, 3.0));
  for (I32 a = 0; a < neq; ++a) EXPECT_NEAR(w[a], ax[a], 1e-9);
  // KSA 0: a diagonal matrix of NEQ values.
  RVec diag(neq);
  for (I32 i = 0; i < neq; ++i) diag[i] = 1.0 + i;
  SPRPRM(diag.data(), x.data(), y.data(), w.data(), fr.sec(kMsolMspar), fr.sec(kMsolMtrees),
         fr.sec(kMsolMsifa), m, 1, 0, 1, kSparseAssemblyOut, ierr);
  ASSERT_EQ(ierr, 0);
  for (I32 i = 0; i < neq; ++i) EXPECT_DOUBLE_EQ(y[i], diag[i] * x[i]);
  EXPECT_EQ(fr.mspar(kSpStatus), 66);
  EXPECT_EQ(printed(), "");
}

// The product from the kept nonzero entries makes the same additions as
// SPRPRM less those of the zeros of the fill, which change no bit: the two
// results are equal to the bit, also for a vector with zeros and signs.
TEST_F(SparseAssembly, NonzeroProductEqualsTheFullProductToTheBit) {
  SparseAssemblyFrame fr;
  fr.setup();
  const I32 neq = fr.neq;
  RVec sm(std::size_t(neq + fr.factor_entries()), 0.0);
  RVec sv(neq, 0.0);
  for (I32 e = 1; e <= fr.nel(); ++e) ASSERT_EQ(fr.assemble(e, sm, sv, 0), 0);
  SprNonzeros nz;
  spr_gather_nonzeros(sm.data() + neq, fr.sec(kMsolMspar), fr.sec(kMsolMtrees),
                      fr.sec(kMsolMsifa), nz);
  ASSERT_EQ(static_cast<I32>(nz.column.size()), neq);
  const std::size_t below = std::size_t(fr.factor_entries() - neq);
  std::size_t stored_nonzero = 0;
  for (std::size_t i = std::size_t(neq); i < sm.size(); ++i) stored_nonzero += sm[i] != 0.0;
  EXPECT_LT(nz.row.size(), below);  // the fill is skipped
  EXPECT_EQ(nz.row.size() + neq, stored_nonzero + std::count(nz.diagonal.begin(), nz.diagonal.end(), 0.0));
  RVec x(neq);
  for (I32 i = 0; i < neq; ++i) x[i] = i % 5 == 0 ? 0.0 : std::sin(3.0 * i) * std::exp(i % 7);
  RVec full(neq, 9.0), kept(neq, 9.0), w(neq, 0.0);
  I32 ierr = 0;
  SPRPRM(sm.data() + neq, x.data(), full.data(), w.data(), fr.sec(kMsolMspar), fr.sec(kMsolMtrees),
         fr.sec(kMsolMsifa), neq, 1, 1, 1, kSparseAssemblyOut, ierr);
  ASSERT_EQ(ierr, 0);
  spr_nonzero_product(nz, x.data(), kept.data(), neq);
  EXPECT_EQ(std::memcmp(full.data(), kept.data(), sizeof(double) * neq), 0);
  const auto r = fr.reduced();
  for (I32 a = 0; a < neq; ++a) {
    double sum = 0.0;
    for (I32 b = 0; b < neq; ++b) sum += r[a][b] * x[b];
    EXPECT_NEAR(kept[a], sum, 1e-9 * (1.0 + std::fabs(sum)));
  }
  EXPECT_EQ(printed(), "");
}

// The gathering keeps every entry below the diagonal that is not zero and
// leaves out positive and negative zeros alike, whatever the length of a
// run of zeros and wherever in a column it starts: the product from the
// list equals the whole-storage product to the bit, and the list holds as
// many entries as the storage holds entries that are not zero (a
// not-a-number among them: it is no zero).
TEST_F(SparseAssembly, GatheringKeepsExactlyTheEntriesThatAreNotZero) {
  SparseAssemblyFrame fr;
  fr.setup();
  const I32 neq = fr.neq;
  const std::size_t entries = std::size_t(fr.factor_entries());
  // Zero runs of every length from 1 to 9, signed zeros among them, between
  // runs of 1 to 4 values; each variant shifts the runs.
  const auto pattern = [&](int variant) {
    RVec a(entries);
    std::size_t i = 0;
    for (int run = 1 + variant; i < entries; run = run % 9 + 1) {
      for (int z = 0; z < run && i < entries; ++z, ++i) a[i] = (z + variant) % 2 ? -0.0 : 0.0;
      for (int v = 0; v < (run + variant) % 4 + 1 && i < entries; ++v, ++i)
        a[i] = std::sin(1.0 + i);
    }
    return a;
  };
  RVec x(neq);
  for (I32 i = 0; i < neq; ++i) x[i] = std::cos(2.0 * i) * std::exp(i % 5);
  // One list gathered into again and again, as the repeated products keep
  // theirs.
  SprNonzeros nz;
  for (const int variant : {0, 1, 2, 3, 4}) {
    for (const bool with_nan : {false, true}) {
      RVec a = pattern(variant);
      if (with_nan) a[entries / 2 + variant] = std::numeric_limits<double>::quiet_NaN();
      spr_gather_nonzeros(a.data(), fr.sec(kMsolMspar), fr.sec(kMsolMtrees), fr.sec(kMsolMsifa),
                          nz);
      ASSERT_EQ(static_cast<I32>(nz.column.size()), neq);
      std::size_t nonzero = 0;
      for (const double v : a) nonzero += !(v == 0.0);
      std::size_t diagonal_nonzero = 0;
      for (const double v : nz.diagonal) diagonal_nonzero += !(v == 0.0);
      EXPECT_EQ(nz.row.size() + diagonal_nonzero, nonzero) << variant;
      for (const double v : nz.value) EXPECT_FALSE(v == 0.0) << variant;
      if (with_nan) continue;
      RVec full(neq, 9.0), kept(neq, 9.0), w(neq, 0.0);
      I32 ierr = 0;
      SPRPRM(a.data(), x.data(), full.data(), w.data(), fr.sec(kMsolMspar), fr.sec(kMsolMtrees),
             fr.sec(kMsolMsifa), neq, 1, 1, 1, kSparseAssemblyOut, ierr);
      ASSERT_EQ(ierr, 0);
      spr_nonzero_product(nz, x.data(), kept.data(), neq);
      EXPECT_EQ(std::memcmp(full.data(), kept.data(), sizeof(double) * neq), 0) << variant;
    }
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(SparseAssembly, AssemblyChecksComeBeforeAnyAddition) {
  SparseAssemblyFrame fr;
  fr.setup();
  const I32 neq = fr.neq;
  const I32 nsm = neq + fr.factor_entries();
  const std::string inconsistent =
      "     INCONSISTENCY IN CONTROL DATA, CHECK ZUR CONTROL STRUCTURES\n\n";
  const std::string short_work = "     IWORK: NOT GREAT ENOUGH\n\n";
  SparseAssemblyIVec mspar(fr.sec(kMsolMspar), fr.sec(kMsolMspar) + kMsparLength);
  SparseAssemblyIVec tight = mspar;
  tight[kSpAssemblyWork - 1] = 0;
  struct Case {
    I32 element, nsv, nedof, room_cut, ierr;
    std::string text;
  };
  const Case cases[] = {
      {0, 1, -1, 0, -1, header("SPRADM", -1) + inconsistent},
      {fr.nel() + 1, 1, -1, 0, -1, header("SPRADM", -1) + inconsistent},
      {3, 2, -1, 0, -2,
       header("SPRADM", -2) + "     INCORRECT VALUE OF ARGUMENT NSV (=     2)\n" +
           "     FOR ELEMENT " + field(3, 12) + "\n"},
      {3, 1, 11, 0, -3, header("SPRADM", -3) + inconsistent},
      // Room for the element's DOFs but not for its tables; with NSV < 0
      // the DOFs alone are needed; below that even NSV < 0 is refused.
      {3, 1, -1, 1, -1, header("SPRADM", -1) + short_work},
      {3, -1, -1, 1, 0, ""},
      {3, -1, -1, 2, -1, header("SPRADM", -1) + short_work},
  };
  for (const Case& c : cases) {
    SparseAssemblyIVec msp = mspar;
    if (c.room_cut == 1) msp[kSpAssemblyWork - 1] = 12;
    if (c.room_cut == 2) msp[kSpAssemblyWork - 1] = 11;
    RVec sm(nsm, 0.0), sv(neq, 0.0);
    const bool valid = c.element >= 1 && c.element <= fr.nel();
    // The element number is checked before its matrix is used.
    const I32 e = valid ? c.element : 1;
    SparseAssemblyIVec iwork(std::size_t(std::max(fr.mspar(kSpAssemblyWork), 1)), -77);
    I32 ierr = 99;
    SPRADM(fr.ek[e - 1].data(), fr.ttcc.data(), fr.mpar.data(), msp.data(), fr.madof.data(),
           fr.meqn.data(), fr.mpmnpc.data(), fr.mnpc.data(), fr.mpmceq.data(), fr.mmceq.data(),
           fr.sec(kMsolMsica), fr.sec(kMsolMtrees), fr.sec(kMsolMsifa), fr.sec(kMsolMeqmap),
           sm.data(), sv.data(), iwork.data(), c.element, c.nedof >= 0 ? c.nedof : 12,
           kSparseAssemblyOut, c.nsv, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.element << " " << c.nsv;
    EXPECT_EQ(printed(), c.text);
    if (c.ierr != 0) {
      EXPECT_EQ(sm, RVec(nsm, 0.0));
      EXPECT_EQ(sv, RVec(neq, 0.0));
    }
  }
  EXPECT_EQ(fr.mspar(kSpStatus), 66);  // the assembly leaves the status word alone
}

TEST_F(SparseAssembly, ProductChecks) {
  SparseAssemblyFrame fr;
  fr.setup();
  const I32 neq = fr.neq;
  RVec a(std::size_t(fr.factor_entries()), 1.0), x(2 * neq, 1.0), w(neq, 0.0);
  struct Case {
    I32 status, m, n, iflag, ierr;
    std::string text;
  };
  const Case cases[] = {
      {-4, neq, 1, 1, -1,
       header("SPRPRM", -1) + "     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED\n\n"},
      {66, neq, 2, 88, -2,
       header("SPRPRM", -2) + "     OPTION IFLAG IS SET TO AN ILLEGAL VALUE\n" +
           "     THE VALUE IS : " + field(88, 12) + "\n" +
           "     NUMBER OF COLUMNS IN RECTANGULAR MATRIX :" + field(2, 12) + "\n"},
      {66, neq, 1, 3, -2,
       header("SPRPRM", -2) + "     OPTION IFLAG IS SET TO AN ILLEGAL VALUE\n" +
           "     THE VALUE IS : " + field(3, 12) + "\n" +
           "     NUMBER OF COLUMNS IN RECTANGULAR MATRIX :" + field(1, 12) + "\n"},
      {66, neq - 1, 1, 1, -3,
       header("SPRPRM", -3) + "     INCONSISTENCY IN CONTROL DATA\n" +
           "     ORDER OF B, C IS GIVEN AS : " + field(neq - 1, 12) + "\n" +
           "     ORDER OF A IS GIVEN AS    : " + field(neq, 12) + "\n" +
           " ORDER OF B,C MUST BE GREATER THAN OR EQUAL TO ORDER OF A\n"},
  };
  for (const Case& c : cases) {
    SparseAssemblyIVec mspar(fr.sec(kMsolMspar), fr.sec(kMsolMspar) + kMsparLength);
    mspar[0] = c.status;
    RVec y(2 * neq, 4.0);
    I32 ierr = 0;
    SPRPRM(a.data(), x.data(), y.data(), w.data(), mspar.data(), fr.sec(kMsolMtrees),
           fr.sec(kMsolMsifa), c.m, c.n, 1, c.iflag, kSparseAssemblyOut, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.iflag;
    EXPECT_EQ(mspar[0], -9);
    EXPECT_EQ(y, RVec(2 * neq, 4.0));
    EXPECT_EQ(printed(), c.text);
  }
}

}  // namespace
}  // namespace zanto
