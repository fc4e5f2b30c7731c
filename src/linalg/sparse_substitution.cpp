// Supernodal forward (right-looking) and backward (dot-product) substitution
// with either factor of the sparse solver: L D L^T from SPRFC1 (SPRFS1,
// SPRBS1) or the Cholesky factor L L^T from SPRFC2 (SPRFS2, SPRBS2). Both
// factors share the storage layout; the variant decides only whether the
// diagonal of a trapezoid column divides before the column's update
// (Cholesky, L has its own diagonal) or after all updates (D of L D L^T).
//
// Within a supernode the columns of the trapezoid go in groups of four:
// the forward step updates all rows below a group in one pass over them,
// the backward step forms the group's four dot products with the rows below
// it (final already) in one pass, with independent vector accumulators. The loops are
// compiled once for each instruction-set path of the dense kernels
// (sparse_dense_kernels.h) and the path taken is chosen at run time; the
// results differ between the paths only by rounding.
//
// With worker threads, the supernodes of disjoint subtrees of the
// elimination tree go to the workers (SubtreePlan). The backward step does
// the supernodes above the subtrees first, on the calling thread; the
// forward step does the subtrees first and then, on the calling thread and
// in supernode order, the supernodes above them together with the
// subtrees' updates of their rows, made again with the same operations.
// Every entry thus gets the same operations in the same order as on the
// calling thread alone: the results do not depend on the thread count.
#include "linalg/sparse_substitution.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "linalg/sparse_control.h"
#include "linalg/sparse_dense_kernels.h"
#include "platform/edit.h"
#include "platform/threads.h"
#include "platform/units.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

enum class SparseSubstitutionVariant { kLdlt, kCholesky };

struct CheckTexts {
  std::string_view name, heading, trees, ifa;
};

constexpr CheckTexts kForward1{"SPRFS1", " *** ERROR from SPRFS1", "MTREES too small",
                               "MSIFA too small"};
constexpr CheckTexts kForward2{"SPRFS2", " *** ERROR from SPRFS2", "MTREES too small",
                               "MSIFA too small"};
constexpr CheckTexts kBackward1{"SPRBS1", " *** ERROR FROM SPRBS1", "MTREES TOO SHORT",
                                "MSIFA TOO SHORT"};
constexpr CheckTexts kBackward2{"SPRBS2", " *** ERROR FROM SPRBS2", "MTREES TOO SHORT",
                                "MSIFA TOO SHORT"};

// Status test and size checks shared by all substitutions. Returns true
// when the substitution may run.
bool substitution_entry(I32* mspar, const CheckTexts& texts, I32 ldb, I32 lpu, I32& ierr) {
  if (!spr_status_cleared(mspar, kSprNumberSubstitution, texts.name, lpu, ierr)) return false;
  mspar[kSpStatus - 1] = kSprNumberSubstitution;
  ierr = 0;
  const I32 ns = mspar[kSpNsuper - 1];
  const I32 neq = mspar[kSpNeq - 1];
  const I32 need_trees = 4 * ns + 4;
  const I32 nsub = mspar[kSpRowSubscripts - 1];
  const bool trees_short = mspar[kSpMtreesLength - 1] < need_trees;
  const bool ifa_short = mspar[kSpMsifaLength - 1] < nsub;
  const bool ldb_short = ldb < neq;
  if (!trees_short && !ifa_short && !ldb_short) return true;
  mspar[kSpStatus - 1] = -2;
  if (lpu > 0) {
    auto line = [&](std::string_view text, I32 given, I32 needed) {
      unit_write_line(lpu, "");
      unit_write_line(lpu, Edit(text).i(given, 8).i(needed, 8).str());
    };
    unit_write_line(lpu, "");
    unit_write_line(lpu, texts.heading);
    if (trees_short) line(texts.trees, mspar[kSpMtreesLength - 1], need_trees);
    if (ifa_short) line(texts.ifa, mspar[kSpMsifaLength - 1], nsub);
    if (ldb_short) line("LDB < NEQ ", ldb, neq);
    unit_write_line(lpu, "");
  }
  ierr = -2;
  SPRERR(37, texts.name, 0, 0, 0, lpu, ierr);
  return false;
}

// Size of the trapezoid of a supernode with nrows rows and ncols columns.
inline I64 trapezoid(I64 nrows, I64 ncols) {
  const I64 nu = nrows - ncols;
  return nrows * (nrows + 1) / 2 - nu * (nu + 1) / 2;
}

// Rows p = from..nrows-1 of w less the update of a group of four columns
// (l0..l3 indexed by row, a0..a3 the group's values). FROM lies a multiple
// of W above the group's first row below it, so that every row takes the
// same path (vector body or scalar tail) and operations whichever row the
// pass starts from.
template <int W>
[[gnu::always_inline]] inline void forward_group_rows(double* w, const double* l0,
                                                      const double* l1, const double* l2,
                                                      const double* l3, double a0, double a1,
                                                      double a2, double a3, I32 from,
                                                      I32 nrows) {
  using Vec = typename KernelVector<W>::type;
  Vec v0, v1, v2, v3;
  for (int q = 0; q < W; ++q) {
    v0[q] = a0;
    v1[q] = a1;
    v2[q] = a2;
    v3[q] = a3;
  }
  I32 p = from;
  for (; p + W <= nrows; p += W) {
    Vec x, m0, m1, m2, m3;
    __builtin_memcpy(&x, w + p, sizeof x);
    __builtin_memcpy(&m0, l0 + p, sizeof m0);
    __builtin_memcpy(&m1, l1 + p, sizeof m1);
    __builtin_memcpy(&m2, l2 + p, sizeof m2);
    __builtin_memcpy(&m3, l3 + p, sizeof m3);
    x -= (v0 * m0 + v1 * m1) + (v2 * m2 + v3 * m3);
    __builtin_memcpy(w + p, &x, sizeof x);
  }
  for (; p < nrows; ++p) w[p] -= (a0 * l0[p] + a1 * l1[p]) + (a2 * l2[p] + a3 * l3[p]);
}

// Rows p = from..nrows-1 of w less the update of one column l with value a.
[[gnu::always_inline]] inline void forward_column_rows(double* w, const double* l, double a,
                                                       I32 from, I32 nrows) {
  for (I32 p = from; p < nrows; ++p) w[p] -= a * l[p];
}

// Forward step of one supernode on its gathered rows w(0..nrows-1): fac[0]
// is the supernode's first factor entry, start[k] the offset of own column
// k's diagonal from it. Columns go in groups of four: first among
// themselves, then all rows below the group in one pass. OWN, where given,
// receives the values of the own columns with which the rows below were
// updated (before the division by D of L D L^T).
template <SparseSubstitutionVariant V, int W>
[[gnu::always_inline]] inline void forward_supernode(double* w, const double* fac,
                                                     const I32* start, I32 ncols, I32 nrows,
                                                     double* own) {
  I32 k = 0;
  for (; k + 4 <= ncols; k += 4) {
    const double* l0 = fac + start[k] - k;  // l0[p] = l(p,k), 0-based rows
    const double* l1 = fac + start[k + 1] - (k + 1);
    const double* l2 = fac + start[k + 2] - (k + 2);
    const double* l3 = fac + start[k + 3] - (k + 3);
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k] /= l0[k];
    w[k + 1] -= w[k] * l0[k + 1];
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k + 1] /= l1[k + 1];
    w[k + 2] -= w[k] * l0[k + 2] + w[k + 1] * l1[k + 2];
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k + 2] /= l2[k + 2];
    w[k + 3] -= w[k] * l0[k + 3] + w[k + 1] * l1[k + 3] + w[k + 2] * l2[k + 3];
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k + 3] /= l3[k + 3];
    const double a0 = w[k], a1 = w[k + 1], a2 = w[k + 2], a3 = w[k + 3];
    if (a0 == 0.0 && a1 == 0.0 && a2 == 0.0 && a3 == 0.0) continue;
    forward_group_rows<W>(w, l0, l1, l2, l3, a0, a1, a2, a3, k + 4, nrows);
  }
  for (; k < ncols; ++k) {
    const double* l = fac + start[k] - k;
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k] /= l[k];
    const double wk = w[k];
    if (wk == 0.0) continue;
    forward_column_rows(w, l, wk, k + 1, nrows);
  }
  if (own != nullptr) {
    for (I32 k = 0; k < ncols; ++k) own[k] = w[k];
  }
  if constexpr (V == SparseSubstitutionVariant::kLdlt) {
    for (I32 k = 0; k < ncols; ++k) w[k] /= fac[start[k]];
  }
}

// The updates of rows p = from..nrows-1 (below the own columns) by a
// supernode whose own columns had the values OWN (as forward_supernode
// leaves them): each row gets the same operations in the same order as in
// forward_supernode, and rows from - (W - 1) on are read.
template <int W>
[[gnu::always_inline]] inline void forward_rows_again(double* w, const double* fac,
                                                      const I32* start, I32 ncols, I32 nrows,
                                                      I32 from, const double* own) {
  I32 k = 0;
  for (; k + 4 <= ncols; k += 4) {
    const double a0 = own[k], a1 = own[k + 1], a2 = own[k + 2], a3 = own[k + 3];
    if (a0 == 0.0 && a1 == 0.0 && a2 == 0.0 && a3 == 0.0) continue;
    I32 p = k + 4;
    if (from > p) p += (from - p) / W * W;
    forward_group_rows<W>(w, fac + start[k] - k, fac + start[k + 1] - (k + 1),
                          fac + start[k + 2] - (k + 2), fac + start[k + 3] - (k + 3), a0, a1, a2,
                          a3, p, nrows);
  }
  for (; k < ncols; ++k) {
    if (own[k] == 0.0) continue;
    forward_column_rows(w, fac + start[k] - k, own[k], std::max(k + 1, from), nrows);
  }
}

// Sum of x[p] * y[p], p = 0..n-1, in 4 W partial sums.
template <int W>
[[gnu::always_inline]] inline double substitution_dot(const double* x, const double* y, I32 n) {
  using Vec = typename KernelVector<W>::type;
  Vec s0 = {}, s1 = {}, s2 = {}, s3 = {};
  I32 p = 0;
  for (; p + 4 * W <= n; p += 4 * W) {
    Vec x0, x1, x2, x3, y0, y1, y2, y3;
    __builtin_memcpy(&x0, x + p, sizeof x0);
    __builtin_memcpy(&x1, x + p + W, sizeof x1);
    __builtin_memcpy(&x2, x + p + 2 * W, sizeof x2);
    __builtin_memcpy(&x3, x + p + 3 * W, sizeof x3);
    __builtin_memcpy(&y0, y + p, sizeof y0);
    __builtin_memcpy(&y1, y + p + W, sizeof y1);
    __builtin_memcpy(&y2, y + p + 2 * W, sizeof y2);
    __builtin_memcpy(&y3, y + p + 3 * W, sizeof y3);
    s0 += x0 * y0;
    s1 += x1 * y1;
    s2 += x2 * y2;
    s3 += x3 * y3;
  }
  for (; p + W <= n; p += W) {
    Vec x0, y0;
    __builtin_memcpy(&x0, x + p, sizeof x0);
    __builtin_memcpy(&y0, y + p, sizeof y0);
    s0 += x0 * y0;
  }
  const Vec s = (s0 + s1) + (s2 + s3);
  double sum = 0.0;
  for (int q = 0; q < W; ++q) sum += s[q];
  for (; p < n; ++p) sum += x[p] * y[p];
  return sum;
}

// Backward step of one supernode on its gathered rows; fac[0] is the
// supernode's first factor entry. Columns go from the last, the odd ones
// one by one, then in groups of four: the dot products with all rows below
// the group (final already) in one pass, then the group among itself.
template <SparseSubstitutionVariant V, int W>
[[gnu::always_inline]] inline void backward_supernode(double* w, const double* fac, I32 ncols,
                                                      I32 nrows) {
  using Vec = typename KernelVector<W>::type;
  // Column k starts at its diagonal: the sum of the earlier columns' sizes.
  auto column = [&](I32 k) {
    const I64 ck = static_cast<I64>(k) * nrows - static_cast<I64>(k) * (k - 1) / 2;
    return fac + ck - k;  // column(k)[p] = l(p,k)
  };
  I32 k = ncols - 1;
  for (; k >= 0 && (k + 1) % 4 != 0; --k) {
    const double* l = column(k);
    w[k] -= substitution_dot<W>(l + k + 1, w + k + 1, nrows - k - 1);
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k] /= l[k];
  }
  for (k -= 3; k >= 0; k -= 4) {
    const double* l0 = column(k);
    const double* l1 = column(k + 1);
    const double* l2 = column(k + 2);
    const double* l3 = column(k + 3);
    Vec s0 = {}, s1 = {}, s2 = {}, s3 = {};
    I32 p = k + 4;
    for (; p + W <= nrows; p += W) {
      Vec x, m0, m1, m2, m3;
      __builtin_memcpy(&x, w + p, sizeof x);
      __builtin_memcpy(&m0, l0 + p, sizeof m0);
      __builtin_memcpy(&m1, l1 + p, sizeof m1);
      __builtin_memcpy(&m2, l2 + p, sizeof m2);
      __builtin_memcpy(&m3, l3 + p, sizeof m3);
      s0 += m0 * x;
      s1 += m1 * x;
      s2 += m2 * x;
      s3 += m3 * x;
    }
    double t0 = 0.0, t1 = 0.0, t2 = 0.0, t3 = 0.0;
    for (int q = 0; q < W; ++q) {
      t0 += s0[q];
      t1 += s1[q];
      t2 += s2[q];
      t3 += s3[q];
    }
    for (; p < nrows; ++p) {
      t0 += l0[p] * w[p];
      t1 += l1[p] * w[p];
      t2 += l2[p] * w[p];
      t3 += l3[p] * w[p];
    }
    w[k + 3] -= t3;
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k + 3] /= l3[k + 3];
    w[k + 2] -= t2 + l2[k + 3] * w[k + 3];
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k + 2] /= l2[k + 2];
    w[k + 1] -= t1 + l1[k + 2] * w[k + 2] + l1[k + 3] * w[k + 3];
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k + 1] /= l1[k + 1];
    w[k] -= t0 + l0[k + 1] * w[k + 1] + l0[k + 2] * w[k + 2] + l0[k + 3] * w[k + 3];
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k] /= l0[k];
  }
}

// The supernode steps on each instruction-set path; the wider ones are
// compiled for their instruction sets.
template <SparseSubstitutionVariant V>
void forward_supernode_portable(double* w, const double* fac, const I32* start, I32 ncols,
                                I32 nrows, double* own) {
  forward_supernode<V, 2>(w, fac, start, ncols, nrows, own);
}

void forward_rows_again_portable(double* w, const double* fac, const I32* start, I32 ncols,
                                 I32 nrows, I32 from, const double* own) {
  forward_rows_again<2>(w, fac, start, ncols, nrows, from, own);
}

template <SparseSubstitutionVariant V>
void backward_supernode_portable(double* w, const double* fac, I32 ncols, I32 nrows) {
  backward_supernode<V, 2>(w, fac, ncols, nrows);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ZANTO_SUBSTITUTION_X86 1
template <SparseSubstitutionVariant V>
__attribute__((target("avx2,fma"))) void forward_supernode_avx2(double* w, const double* fac,
                                                                const I32* start, I32 ncols,
                                                                I32 nrows, double* own) {
  forward_supernode<V, 4>(w, fac, start, ncols, nrows, own);
}

__attribute__((target("avx2,fma"))) void forward_rows_again_avx2(double* w, const double* fac,
                                                                 const I32* start, I32 ncols,
                                                                 I32 nrows, I32 from,
                                                                 const double* own) {
  forward_rows_again<4>(w, fac, start, ncols, nrows, from, own);
}

template <SparseSubstitutionVariant V>
__attribute__((target("avx2,fma"))) void backward_supernode_avx2(double* w, const double* fac,
                                                                 I32 ncols, I32 nrows) {
  backward_supernode<V, 4>(w, fac, ncols, nrows);
}

template <SparseSubstitutionVariant V>
__attribute__((target("avx512f,avx2,fma"))) void forward_supernode_avx512(
    double* w, const double* fac, const I32* start, I32 ncols, I32 nrows, double* own) {
  forward_supernode<V, 8>(w, fac, start, ncols, nrows, own);
}

__attribute__((target("avx512f,avx2,fma"))) void forward_rows_again_avx512(
    double* w, const double* fac, const I32* start, I32 ncols, I32 nrows, I32 from,
    const double* own) {
  forward_rows_again<8>(w, fac, start, ncols, nrows, from, own);
}

template <SparseSubstitutionVariant V>
__attribute__((target("avx512f,avx2,fma"))) void backward_supernode_avx512(double* w,
                                                                           const double* fac,
                                                                           I32 ncols, I32 nrows) {
  backward_supernode<V, 8>(w, fac, ncols, nrows);
}
#endif

// The widest vector of the kernels (doubles).
constexpr I32 kWidestVector = 8;

using ForwardStep = void (*)(double*, const double*, const I32*, I32, I32, double*);
using ForwardRowsAgain = void (*)(double*, const double*, const I32*, I32, I32, I32,
                                  const double*);
using BackwardStep = void (*)(double*, const double*, I32, I32);

template <SparseSubstitutionVariant V>
ForwardStep forward_step() {
#ifdef ZANTO_SUBSTITUTION_X86
  switch (dense_kernel_path()) {
    case DenseKernelPath::kAvx512:
      return forward_supernode_avx512<V>;
    case DenseKernelPath::kAvx2:
      return forward_supernode_avx2<V>;
    case DenseKernelPath::kPortable:
      break;
  }
#endif
  return forward_supernode_portable<V>;
}

ForwardRowsAgain forward_rows_again_step() {
#ifdef ZANTO_SUBSTITUTION_X86
  switch (dense_kernel_path()) {
    case DenseKernelPath::kAvx512:
      return forward_rows_again_avx512;
    case DenseKernelPath::kAvx2:
      return forward_rows_again_avx2;
    case DenseKernelPath::kPortable:
      break;
  }
#endif
  return forward_rows_again_portable;
}

template <SparseSubstitutionVariant V>
BackwardStep backward_step() {
#ifdef ZANTO_SUBSTITUTION_X86
  switch (dense_kernel_path()) {
    case DenseKernelPath::kAvx512:
      return backward_supernode_avx512<V>;
    case DenseKernelPath::kAvx2:
      return backward_supernode_avx2<V>;
    case DenseKernelPath::kPortable:
      break;
  }
#endif
  return backward_supernode_portable<V>;
}

// Factor entries from which a substitution runs on the worker threads; a
// smaller factor stays on the calling thread, for which waking the workers
// would cost more than they save (in whole runs of the benchmark towers, a
// factor of 220 000 entries was solved faster on the calling thread alone,
// one of 900 000 entries faster with the workers).
constexpr I64 kParallelEntries = 400000;
I64 parallel_entries = kParallelEntries;

// At most this many subtrees per thread. The trees of towers and other
// long structures are a spine of separators with small branches: every
// splitting moves one spine supernode to the top and sets free only a few
// small subtrees, so that a balanced plan needs many pieces. Taking a piece
// costs a worker little more than an atomic increment.
constexpr std::size_t kMostPiecesPerThread = 64;

// V grown to at least N entries.
template <class T>
T* at_least(std::vector<T>& v, I64 n) {
  if (static_cast<I64>(v.size()) < n) v.resize(static_cast<std::size_t>(n));
  return v.data();
}

// Per-thread gathered rows and column starts of a supernode for the
// supernodes a thread takes in a parallel substitution.
double* thread_rows(I32 n) {
  thread_local std::vector<double> rows;
  return at_least(rows, n);
}

I32* thread_starts(I32 n) {
  thread_local std::vector<I32> starts;
  return at_least(starts, n);
}

// The calling thread's record of a parallel forward step: own[eq], the
// values of the own columns of the pieces' supernodes that update rows of
// the top; kept[j], the number of rows of supernode j stored back.
double* forward_own_values(I32 neq) {
  thread_local std::vector<double> own;
  return at_least(own, I64{neq} + 1);
}

I32* forward_rows_kept(I32 ns) {
  thread_local std::vector<I32> kept;
  return at_least(kept, I64{ns} + 1);
}

// Disjoint subtrees of the elimination tree for the worker threads. The
// supernodes are numbered in postorder, so the subtree of supernode s is the
// range first(s)..s. A substitution treats the supernodes of one subtree in
// the order it always does, and those of disjoint subtrees independently
// once (backward) their common ancestors are done or (forward) before them;
// the "top", every supernode outside the pieces, is closed upwards (it
// holds the ancestors of every piece) and stays on the calling thread.
struct SubtreePlan {
  std::vector<I64> start;                   // start[j]: first factor entry of j, from 0
  std::vector<std::pair<I32, I32>> pieces;  // (first, last) supernode, heaviest first
  std::vector<std::pair<I32, I32>> ranges;  // the pieces in increasing order
  I32 max_rows = 0, max_cols = 0;
  // What the plan was made for: the first four parts of MTREES, the
  // thread count and the size threshold; and whether it is parallel.
  std::vector<I32> tree;
  int threads = 0;
  I64 entries = 0;
  bool parallel = false;
};

// The pieces for THREADS threads: from the whole trees on, the heaviest
// subtree (in factor entries read and rows gathered) is split, its root
// going to the top and its children's subtrees becoming pieces, up to
// kMostPiecesPerThread pieces per thread; of these splittings the one with
// the least estimated time is taken: the top's work, plus the larger of the
// pieces' work per thread and the largest piece, plus for the FORWARD step
// the updates of the top's rows made again on the calling thread. False
// when the pass stays on the calling thread: a small factor, or fewer than
// two pieces.
bool make_plan(const I32* mtrees, const I32* msifa, I32 ns, int threads, bool forward,
               SubtreePlan& plan) {
  const I32* part = mtrees - 1;
  const I32* cptr = mtrees + ns;
  const I32* clist = mtrees + 2 * ns + 1;
  const I32* xrow = mtrees + 3 * ns + 2;
  const I32* rows = msifa - 1;
  std::vector<I64>& start = plan.start;
  start.assign(static_cast<std::size_t>(ns) + 2, 0);
  plan.max_rows = plan.max_cols = 0;
  for (I32 j = 1; j <= ns; ++j) {
    const I32 ncols = part[j + 1] - part[j];
    const I32 nrows = xrow[j + 1] - xrow[j];
    start[j + 1] = start[j] + trapezoid(nrows, ncols);
    plan.max_rows = std::max(plan.max_rows, nrows);
    plan.max_cols = std::max(plan.max_cols, ncols);
  }
  if (start[ns + 1] < parallel_entries) return false;
  thread_local std::vector<I32> first;
  thread_local std::vector<I64> sub, again;
  first.resize(static_cast<std::size_t>(ns) + 1);
  sub.resize(static_cast<std::size_t>(ns) + 1);
  auto own = [&](I32 j) { return start[j + 1] - start[j] + (xrow[j + 1] - xrow[j]); };
  for (I32 j = 1; j <= ns; ++j) {
    first[j] = j;
    sub[j] = own(j);
    for (I32 p = cptr[j]; p < cptr[j + 1]; ++p) {
      const I32 c = clist[p];
      first[j] = std::min(first[j], first[c]);
      sub[j] += sub[c];
    }
  }
  // Forward step: again[a], the work of the updates of the rows of
  // supernode a by its descendants (each row by one of them: its own
  // columns' updates, the gathering and the storing), which is made again
  // on the calling thread once a goes to the top.
  again.assign(static_cast<std::size_t>(ns) + 1, 0);
  if (forward) {
    I32 a = 1;
    for (I32 j = 1; j <= ns; ++j) {
      const I32 ncols = part[j + 1] - part[j];
      for (I32 p = xrow[j] + ncols; p < xrow[j + 1]; ++p) {
        const I32 eq = rows[p];
        if (eq < part[a] || eq >= part[a + 1])
          a = static_cast<I32>(std::upper_bound(part + 1, part + ns + 2, eq) - part) - 1;
        again[a] += ncols + 2;
      }
    }
  }
  const std::size_t most = kMostPiecesPerThread * static_cast<std::size_t>(threads);
  thread_local std::vector<std::pair<I64, I32>> heap;  // (subtree work, root)
  // The pieces after at most `limit` splittings; the number of splittings
  // with the least estimated time among them.
  auto split = [&](int limit) {
    heap.clear();
    I64 serial = 0, par = 0;  // work on the calling thread, in the pieces
    for (I32 r = ns; r >= 1; r = first[r] - 1) {
      heap.emplace_back(sub[r], r);
      par += sub[r];
    }
    std::make_heap(heap.begin(), heap.end());
    auto estimate = [&] { return serial + std::max(par / threads, heap.front().first); };
    I64 best = estimate();
    int best_splits = 0;
    for (int n = 1; n <= limit && heap.size() < most; ++n) {
      const I32 r = heap.front().second;
      if (cptr[r] == cptr[r + 1]) break;  // a leaf: the heaviest cannot be split
      std::pop_heap(heap.begin(), heap.end());
      heap.pop_back();
      // The root's own rows below its columns are no longer updated again;
      // its descendants' updates of its rows are.
      const I32 ncols = part[r + 1] - part[r];
      const I64 below = xrow[r + 1] - xrow[r] - ncols;
      serial += own(r) + again[r] - (forward ? below * (ncols + 2) : 0);
      par -= own(r);
      for (I32 p = cptr[r]; p < cptr[r + 1]; ++p) {
        heap.emplace_back(sub[clist[p]], clist[p]);
        std::push_heap(heap.begin(), heap.end());
      }
      const I64 e = estimate();
      if (e < best) {
        best = e;
        best_splits = n;
      }
    }
    return best_splits;
  };
  split(split(static_cast<int>(most)));
  if (heap.size() < 2) return false;
  std::sort(heap.begin(), heap.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  plan.pieces.clear();
  for (const auto& h : heap) plan.pieces.emplace_back(first[h.second], h.second);
  plan.ranges = plan.pieces;
  std::sort(plan.ranges.begin(), plan.ranges.end());
  return true;
}

// The plan of a forward or backward substitution with the tree in MTREES
// and the rows in MSIFA on thread_count() threads; false when the pass stays
// on the calling thread.
bool plan_subtrees(const I32* mtrees, const I32* msifa, I32 ns, bool forward,
                   SubtreePlan& plan) {
  const int threads = thread_count();
  if (threads <= 1 || ns < 2) return false;
  // The pieces depend on the partition, the child lists and the row
  // pointers alone (the rows themselves weigh only in the estimate of the
  // forward step's time): a plan made for the same tree is taken again.
  const std::size_t nkey = 4 * (static_cast<std::size_t>(ns) + 1);
  if (plan.threads == threads && plan.entries == parallel_entries && plan.tree.size() == nkey &&
      std::equal(plan.tree.begin(), plan.tree.end(), mtrees))
    return plan.parallel;
  plan.tree.assign(mtrees, mtrees + nkey);
  plan.threads = threads;
  plan.entries = parallel_entries;
  plan.parallel = make_plan(mtrees, msifa, ns, threads, forward, plan);
  return plan.parallel;
}

// The plans of the calling thread's forward and backward substitutions.
SubtreePlan& thread_plan(bool forward) {
  thread_local SubtreePlan plans[2];
  return plans[forward ? 1 : 0];
}

template <SparseSubstitutionVariant V>
void backward(I32* mspar, const I32* mtrees, const I32* msifa, const double* sm, double* b, I32 ldb,
              I32 nrhs, double* rwork, I32 lpu, I32& ierr, const CheckTexts& texts) {
  if (!substitution_entry(mspar, texts, ldb, lpu, ierr)) return;
  const I32 neq = mspar[kSpNeq - 1];
  const I32 ns = mspar[kSpNsuper - 1];
  const I32* part = mtrees - 1;
  const I32* xrow = mtrees + 3 * ns + 2;
  const I32* rows = msifa - 1;
  const double* fac = sm + neq;
  const BackwardStep step = backward_step<V>();
  // Supernode j on the gathered rows w: only its own columns change.
  auto supernode = [&](double* x, I32 j, I64 f, double* w) {
    const I32 ncols = part[j + 1] - part[j];
    const I32 nrows = xrow[j + 1] - xrow[j];
    const I32* r = &rows[xrow[j]];
    for (I32 p = 0; p < nrows; ++p) w[p] = x[r[p]];
    step(w, fac + f, ncols, nrows);
    for (I32 p = 0; p < ncols; ++p) x[r[p]] = w[p];
  };
  SubtreePlan& plan = thread_plan(false);
  const bool parallel = nrhs > 0 && plan_subtrees(mtrees, msifa, ns, false, plan);
  if (!parallel) {
    // Supernode by supernode for all right-hand sides: each takes the same
    // operations as alone, and the supernode's factor entries, read from
    // memory once, serve them all from the caches.
    I64 f = mspar[kSpFactorEntries - 1];  // one past the last factor entry
    for (I32 j = ns; j >= 1; --j) {
      f -= trapezoid(xrow[j + 1] - xrow[j], part[j + 1] - part[j]);
      for (I32 col = 1; col <= nrhs; ++col) {
        supernode(b + static_cast<I64>(col - 1) * ldb - 1, j, f, rwork);
      }
    }
    return;
  }
  for (I32 col = 1; col <= nrhs; ++col) {
    double* x = b + static_cast<I64>(col - 1) * ldb - 1;
    // The top from the last supernode down, then the pieces, each from its
    // root down, on the workers.
    const I64 end = mspar[kSpFactorEntries - 1] - plan.start[ns + 1];
    I32 j = ns;
    for (auto it = plan.ranges.rbegin(); it != plan.ranges.rend(); ++it) {
      for (; j > it->second; --j) supernode(x, j, end + plan.start[j], rwork);
      j = it->first - 1;
    }
    for (; j >= 1; --j) supernode(x, j, end + plan.start[j], rwork);
    // (The pieces are taken heaviest first by whichever thread is free.)
    parallel_tasks(
        static_cast<int>(plan.pieces.size()),
        [&](int t) {
          double* w = thread_rows(plan.max_rows);
          for (I32 k = plan.pieces[t].second; k >= plan.pieces[t].first; --k)
            supernode(x, k, end + plan.start[k], w);
        },
        TaskOrder::kInTaskOrder);
  }
}

template <SparseSubstitutionVariant V>
void forward(I32* mspar, const I32* mtrees, const I32* msifa, const double* sm, double* b, I32 ldb,
             I32 nrhs, I32* iwork, double* rwork, I32 lpu, I32& ierr, const CheckTexts& texts) {
  if (!substitution_entry(mspar, texts, ldb, lpu, ierr)) return;
  const I32 neq = mspar[kSpNeq - 1];
  const I32 ns = mspar[kSpNsuper - 1];
  const I32* part = mtrees - 1;
  const I32* xrow = mtrees + 3 * ns + 2;
  const I32* rows = msifa - 1;
  const double* fac = sm + neq;  // fac[f-1]: factor entry f
  const ForwardStep step = forward_step<V>();
  const ForwardRowsAgain rows_again = forward_rows_again_step();
  // Start of each own column of supernode j in its trapezoid (its diagonal).
  auto column_starts = [&](I32 j, I32* start) {
    const I32 ncols = part[j + 1] - part[j];
    const I32 nrows = xrow[j + 1] - xrow[j];
    I32 s = 0;
    for (I32 k = 0; k < ncols; ++k) {
      start[k] = s;
      s += nrows - k;
    }
  };
  // Supernode j on its gathered rows w; rows from `keep` on are not
  // stored back, and OWN receives the own columns' values (see
  // forward_supernode) where given.
  auto supernode = [&](double* x, I32 j, I64 f, double* w, I32* start, I32 keep, double* own) {
    const I32 ncols = part[j + 1] - part[j];
    const I32 nrows = xrow[j + 1] - xrow[j];
    const I32* r = &rows[xrow[j]];
    for (I32 p = 0; p < nrows; ++p) w[p] = x[r[p]];
    column_starts(j, start);
    step(w, fac + f, start, ncols, nrows, own);
    for (I32 p = 0; p < keep; ++p) x[r[p]] = w[p];
  };
  SubtreePlan& plan = thread_plan(true);
  const bool parallel = nrhs > 0 && plan_subtrees(mtrees, msifa, ns, true, plan);
  if (!parallel) {
    // Supernode by supernode for all right-hand sides (see backward).
    I64 f = 0;
    for (I32 j = 1; j <= ns; ++j) {
      const I32 nrows = xrow[j + 1] - xrow[j];
      for (I32 col = 1; col <= nrhs; ++col) {
        supernode(b + static_cast<I64>(col - 1) * ldb - 1, j, f, rwork, iwork, nrows, nullptr);
      }
      f += trapezoid(nrows, part[j + 1] - part[j]);
    }
    return;
  }
  for (I32 col = 1; col <= nrhs; ++col) {
    double* x = b + static_cast<I64>(col - 1) * ldb - 1;  // x[eq]
    // The pieces on the workers, each from its first supernode up. A
    // supernode stores back the rows inside its piece; where rows of the top
    // are among its rows, it keeps the values of its own columns instead,
    // and its updates of those rows are made again afterwards.
    double* own = forward_own_values(neq);
    I32* keep = forward_rows_kept(ns);
    parallel_tasks(static_cast<int>(plan.pieces.size()), [&](int t) {
      const I32 first = plan.pieces[t].first, root = plan.pieces[t].second;
      const I32 limit = part[root + 1];  // the equations of the top begin here
      double* w = thread_rows(plan.max_rows);
      I32* start = thread_starts(plan.max_cols);
      for (I32 j = first; j <= root; ++j) {
        const I32 ncols = part[j + 1] - part[j];
        const I32 nrows = xrow[j + 1] - xrow[j];
        const I32* r = &rows[xrow[j]];  // in increasing order
        I32 q = nrows;
        while (q > ncols && r[q - 1] >= limit) --q;
        keep[j] = q;
        supernode(x, j, plan.start[j], w, start, q, q < nrows ? own + part[j] : nullptr);
      }
    }, TaskOrder::kInTaskOrder);
    // Then on this thread, in supernode order, the top's supernodes and the
    // pieces' updates of the top's rows: every row gets its updates in the
    // order of the calling thread alone.
    auto top = [&](I32 j) {
      supernode(x, j, plan.start[j], rwork, iwork, xrow[j + 1] - xrow[j], nullptr);
    };
    auto again = [&](I32 j) {
      const I32 nrows = xrow[j + 1] - xrow[j];
      const I32 q = keep[j];
      if (q == nrows) return;
      const I32* r = &rows[xrow[j]];
      for (I32 p = std::max(q - (kWidestVector - 1), 0); p < nrows; ++p) rwork[p] = x[r[p]];
      column_starts(j, iwork);
      rows_again(rwork, fac + plan.start[j], iwork, part[j + 1] - part[j], nrows, q,
                 own + part[j]);
      for (I32 p = q; p < nrows; ++p) x[r[p]] = rwork[p];
    };
    I32 j = 1;
    for (const auto& [first, root] : plan.ranges) {
      for (; j < first; ++j) top(j);
      for (; j <= root; ++j) again(j);
    }
    for (; j <= ns; ++j) top(j);
  }
}

}  // namespace

std::int64_t set_substitution_parallel_entries(std::int64_t entries) {
  const I64 before = parallel_entries;
  parallel_entries = entries < 0 ? kParallelEntries : entries;
  return before;
}

void SPRFS1(I32* mspar, const I32* mtrees, const I32* msifa, const double* sm, double* b,
            I32 ldb, I32 nrhs, I32* iwork, double* rwork, I32 lpu, I32& ierr) {
  forward<SparseSubstitutionVariant::kLdlt>(mspar, mtrees, msifa, sm, b, ldb, nrhs, iwork, rwork,
                                            lpu, ierr, kForward1);
}

void SPRBS1(I32* mspar, const I32* mtrees, const I32* msifa, const double* sm, double* b,
            I32 ldb, I32 nrhs, I32* /*iwork*/, double* rwork, I32 lpu, I32& ierr) {
  backward<SparseSubstitutionVariant::kLdlt>(mspar, mtrees, msifa, sm, b, ldb, nrhs, rwork, lpu,
                                             ierr, kBackward1);
}

void SPRFS2(I32* mspar, const I32* mtrees, const I32* msifa, const double* sm, double* b,
            I32 ldb, I32 nrhs, I32* iwork, double* rwork, I32 lpu, I32& ierr) {
  forward<SparseSubstitutionVariant::kCholesky>(mspar, mtrees, msifa, sm, b, ldb, nrhs, iwork,
                                                rwork, lpu, ierr, kForward2);
}

void SPRBS2(I32* mspar, const I32* mtrees, const I32* msifa, const double* sm, double* b,
            I32 ldb, I32 nrhs, I32* /*iwork*/, double* rwork, I32 lpu, I32& ierr) {
  backward<SparseSubstitutionVariant::kCholesky>(mspar, mtrees, msifa, sm, b, ldb, nrhs, rwork, lpu,
                                                 ierr, kBackward2);
}

}  // namespace zanto
