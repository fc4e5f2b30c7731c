// Blocked update of a frontal matrix (packed lower triangle by columns).
//
// The pivot columns i0..i1 are taken KC at a time. For each block of MC
// target rows their entries are copied into a buffer of micro-panels of MR
// rows (row r of a micro-panel holds its KC entries one after the other in
// steps of MR), and for each tile of NR target columns the weighted entries
// of those columns' own rows into a KC x NR buffer. A micro-kernel then
// accumulates an MR x NR tile of products in registers over the KC pivot
// columns and subtracts it from the front once. Both buffers are fixed-size
// arrays on the stack; tiles that cross the diagonal or the last row are
// computed in full from zero padding and only their lower-triangle entries
// inside the front are stored. The fronts of large supernodes do not fit
// in the caches: while one tile is computed, the cache lines of the front
// that the next tile subtracts from are requested, and a share of the
// pivot-column rows that the next tile of target columns packs.
//
// Three kernels, the widest one the processor runs chosen once at run time:
// a portable 4 x 4 one written with vector types of two doubles; on x86-64
// with AVX2 and FMA an 8 x 6 kernel of fused multiply-adds on 256-bit
// vectors; with AVX-512 a 16 x 12 kernel on 512-bit vectors (24 of the 32
// registers accumulate) with larger blocks, so that each packed tile of
// target columns serves more rows. Both wide paths take the pivot columns
// 128 at a time (a whole panel of the factorisation in one block, so that
// the front is read and written once per panel, not once per half of
// it); the AVX2 path packs 144 rows per block (147 kB, well inside a
// second-level cache of 512 kB) and updates the target columns in groups
// of 192, whose packed tiles it keeps from one block of rows to the next,
// the AVX-512 one 288 rows and all target columns at once. The
// portable path keeps blocks of 96 rows and 64 columns. The wider kernels
// are compiled for their instruction sets function by function (target
// attributes); the rest of the program keeps targeting baseline x86-64.
#include "linalg/sparse_dense_kernels.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZANTO_KERNELS_X86 1
#endif

namespace zanto {
namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

using Kernel = void (*)(int kc, const double* ap, const double* bp, double* acc);

// A front of order n in two parts: columns 1..split packed at lead, the
// trailing triangle of columns split+1..n packed at tail.
struct SplitFront {
  double* lead;
  double* tail;
  I64 n, split, zsplit;  // zsplit: entries of columns 1..split
  SplitFront(double* l, double* t, I64 order, I64 s)
      : lead(l), tail(t), n(order), split(s), zsplit(packed_diag_pos(order, s + 1) - 1) {}
  // The diagonal entry of column c; entry (r, c) is diag(c)[r - c].
  double* diag(I64 c) const {
    const I64 pos = packed_diag_pos(n, c) - 1;
    return c <= split ? lead + pos : tail + (pos - zsplit);
  }
};

// Requests the cache lines of rows rp..min(rp+MR-1, r1) of the target
// columns tb..tb+nr-1 (diagonal entries at ccol) for writing, skipping the
// rows above each column's diagonal.
template <int MR>
[[gnu::always_inline]] inline void prefetch_tile(double* const* ccol, int nr, I64 tb, I64 rp,
                                                 I64 r1) {
  const I64 last = std::min<I64>(rp + MR - 1, r1);
  for (int c = 0; c < nr; ++c) {
    const I64 t = tb + c;
    const I64 first = std::max<I64>(rp, t);
    if (first > last) continue;
    const double* ct = ccol[c] + (first - t);  // entry (first, t)
    for (I64 q = 0; q <= last - first; q += 8) __builtin_prefetch(ct + q, 1, 3);
    __builtin_prefetch(ct + (last - first), 1, 3);
  }
}

// Fronts of at least this order are fetched ahead of the tiles; smaller ones
// (a packed triangle of order 512 takes 1 MB) stay mostly in the caches.
constexpr I64 kFetchAheadOrder = 512;

// KC pivot columns per packed block, MC target rows per packed block. With
// NC > 0 (at most NC target columns per call) the weighted pivot-column
// rows of every tile are packed once, when the first block of rows reaches
// the tile, and kept for the later blocks of rows; with NC = 0 each block
// of rows packs them again into one tile's buffer.
template <int MR, int NR, int MC, int KC, Kernel K, int NC = 0>
[[gnu::always_inline]] inline void update_blocked(const SplitFront& a, I32 i0, I32 i1, I32 t0,
                                                  I32 t1, bool weighted) {
  const I64 n = a.n;
  const bool fetch = n >= kFetchAheadOrder;
  constexpr int kMc = MC, kKc = KC;
  static_assert(kMc % MR == 0, "row block must hold whole micro-panels");
  static_assert(NC == 0 || kMc % NR == 0, "a kept tile must not be cut by a block of rows");
  alignas(64) double ap[kMc * kKc];
  constexpr int kTiles = NC > 0 ? (NC + NR - 1) / NR : 1;
  alignas(64) double bpall[kTiles * kKc * NR];
  alignas(64) double acc[MR * NR];
  const double* dcol[kKc];  // diagonal entries of the block's pivot columns
  double wcol[kKc];         // and their weights
  for (I32 k0 = i0; k0 <= i1; k0 += kKc) {
    const int kc = static_cast<int>(std::min<I64>(kKc, I64{i1} - k0 + 1));
    int packed = 0;  // tiles whose pivot-column rows are packed (NC > 0)
    for (int k = 0; k < kc; ++k) {
      dcol[k] = a.diag(k0 + k);
      wcol[k] = weighted ? dcol[k][0] : 1.0;
    }
    for (I64 r0 = t0; r0 <= n; r0 += kMc) {
      const I64 r1 = std::min<I64>(n, r0 + kMc - 1);
      const I64 tend = std::min<I64>(t1, r1);
      if (tend < t0) break;
      const int np = static_cast<int>((r1 - r0 + MR) / MR);
      // Rows r0..r1 of the pivot columns, zero beyond r1.
      for (int k = 0; k < kc; ++k) {
        const double* src = dcol[k] - (k0 + k);  // src[r]: entry (r, k0 + k)
        for (int p = 0; p < np; ++p) {
          double* dst = ap + (static_cast<I64>(p) * kc + k) * MR;
          const I64 rp = r0 + static_cast<I64>(p) * MR;
          if (rp + MR - 1 <= r1) {
            for (int q = 0; q < MR; ++q) dst[q] = src[rp + q];
          } else {
            for (int q = 0; q < MR; ++q) dst[q] = rp + q <= r1 ? src[rp + q] : 0.0;
          }
        }
      }
      // Target columns of the tile (diagonal entries) and of the next one.
      double* ccol[NR];
      double* cnext[NR];
      for (int c = 0; c < NR && t0 + c <= tend; ++c) ccol[c] = a.diag(t0 + c);
      for (I64 tb = t0; tb <= tend; tb += NR) {
        const int nr = static_cast<int>(std::min<I64>(NR, tend - tb + 1));
        const int p0 = tb > r0 ? static_cast<int>((tb - r0) / MR) : 0;
        const I64 tn = tb + NR;  // the next tile's first column
        const int nrn = static_cast<int>(std::clamp<I64>(tend - tn + 1, 0, NR));
        for (int c = 0; c < nrn; ++c) cnext[c] = a.diag(tn + c);
        const int tile = NC > 0 ? static_cast<int>((tb - t0) / NR) : 0;
        double* const bp = bpall + static_cast<I64>(tile) * kKc * NR;
        const bool pack = NC == 0 || tile >= packed;
        const bool pack_next = NC == 0 || tile + 1 >= packed;
        if (fetch && tb == t0)
          prefetch_tile<MR>(ccol, nr, tb, r0 + static_cast<I64>(p0) * MR, r1);
        // Rows tb..tb+nr-1 of the pivot columns, weighted; zero beyond.
        if (pack) packed = tile + 1;
        for (int k = 0; pack && k < kc; ++k) {
          const double* src = dcol[k] + (tb - (k0 + k));
          const double w = wcol[k];
          double* dst = bp + k * NR;
          if (nr == NR) {
            for (int c = 0; c < NR; ++c) dst[c] = w * src[c];
          } else {
            for (int c = 0; c < NR; ++c) dst[c] = c < nr ? w * src[c] : 0.0;
          }
        }
        // Micro-panels holding rows at or below the tile's first column.
        // While one is computed, the front entries of the next are fetched
        // and, a share at each panel, the pivot-column rows that the next
        // tile of target columns packs.
        const int kshare =
            fetch && nrn > 0 && pack_next ? (kc + (np - p0) - 1) / (np - p0) : 0;
        for (int p = p0; p < np; ++p) {
          const I64 rp = r0 + static_cast<I64>(p) * MR;
          if (fetch && p + 1 < np) {
            prefetch_tile<MR>(ccol, nr, tb, rp + MR, r1);
          } else if (fetch && nrn > 0) {
            const int p0n = tn > r0 ? static_cast<int>((tn - r0) / MR) : 0;
            prefetch_tile<MR>(cnext, nrn, tn, r0 + static_cast<I64>(p0n) * MR, r1);
          }
          const int kb = (p - p0) * kshare, ke = std::min(kc, kb + kshare);
          for (int k = kb; k < ke; ++k) {
            const double* src = dcol[k] + (tn - (k0 + k));
            for (int c = 0; c < nrn; c += 8) __builtin_prefetch(src + c, 0, 3);
            __builtin_prefetch(src + nrn - 1, 0, 3);
          }
          K(kc, ap + static_cast<I64>(p) * kc * MR, bp, acc);
          const bool inside = rp >= tb + nr - 1 && rp + MR - 1 <= r1;
          for (int c = 0; c < nr; ++c) {
            const I64 t = tb + c;
            double* ct = ccol[c] + (rp - t);  // ct[q]: entry (rp + q, t)
            const double* at = acc + c * MR;
            if (inside) {
              for (int q = 0; q < MR; ++q) ct[q] -= at[q];
            } else {
              for (int q = 0; q < MR; ++q)
                if (rp + q >= t && rp + q <= r1) ct[q] -= at[q];
            }
          }
        }
        std::copy(cnext, cnext + nrn, ccol);
      }
    }
  }
}

// Portable 4 x 4 kernel: acc(q, c) = sum over k of ap(k, q) * bp(k, c),
// acc stored by columns of four. Vectors of two doubles, the width every
// 64-bit target has registers for, so the eight accumulators stay in them.
typedef double Vec2 __attribute__((vector_size(16)));

void kernel_portable(int kc, const double* ap, const double* bp, double* acc) {
  Vec2 c00 = {0, 0}, c01 = c00, c10 = c00, c11 = c00, c20 = c00, c21 = c00, c30 = c00, c31 = c00;
  for (int k = 0; k < kc; ++k) {
    Vec2 a0, a1;
    __builtin_memcpy(&a0, ap + 4 * k, sizeof a0);
    __builtin_memcpy(&a1, ap + 4 * k + 2, sizeof a1);
    const double* b = bp + 4 * k;
    const Vec2 b0 = {b[0], b[0]}, b1 = {b[1], b[1]}, b2 = {b[2], b[2]}, b3 = {b[3], b[3]};
    c00 += a0 * b0;
    c01 += a1 * b0;
    c10 += a0 * b1;
    c11 += a1 * b1;
    c20 += a0 * b2;
    c21 += a1 * b2;
    c30 += a0 * b3;
    c31 += a1 * b3;
  }
  const Vec2 out[8] = {c00, c01, c10, c11, c20, c21, c30, c31};
  __builtin_memcpy(acc, out, sizeof out);
}

#ifdef ZANTO_KERNELS_X86
// 8 x 6 kernel with fused multiply-adds: twelve accumulators of four.
__attribute__((target("avx2,fma"))) void kernel_avx2(int kc, const double* ap, const double* bp,
                                                     double* acc) {
  __m256d c00 = _mm256_setzero_pd(), c01 = c00, c10 = c00, c11 = c00, c20 = c00, c21 = c00;
  __m256d c30 = c00, c31 = c00, c40 = c00, c41 = c00, c50 = c00, c51 = c00;
  for (int k = 0; k < kc; ++k) {
    const __m256d a0 = _mm256_load_pd(ap + 8 * k);
    const __m256d a1 = _mm256_load_pd(ap + 8 * k + 4);
    const double* b = bp + 6 * k;
    __m256d bk = _mm256_broadcast_sd(b);
    c00 = _mm256_fmadd_pd(a0, bk, c00);
    c01 = _mm256_fmadd_pd(a1, bk, c01);
    bk = _mm256_broadcast_sd(b + 1);
    c10 = _mm256_fmadd_pd(a0, bk, c10);
    c11 = _mm256_fmadd_pd(a1, bk, c11);
    bk = _mm256_broadcast_sd(b + 2);
    c20 = _mm256_fmadd_pd(a0, bk, c20);
    c21 = _mm256_fmadd_pd(a1, bk, c21);
    bk = _mm256_broadcast_sd(b + 3);
    c30 = _mm256_fmadd_pd(a0, bk, c30);
    c31 = _mm256_fmadd_pd(a1, bk, c31);
    bk = _mm256_broadcast_sd(b + 4);
    c40 = _mm256_fmadd_pd(a0, bk, c40);
    c41 = _mm256_fmadd_pd(a1, bk, c41);
    bk = _mm256_broadcast_sd(b + 5);
    c50 = _mm256_fmadd_pd(a0, bk, c50);
    c51 = _mm256_fmadd_pd(a1, bk, c51);
  }
  _mm256_store_pd(acc, c00);
  _mm256_store_pd(acc + 4, c01);
  _mm256_store_pd(acc + 8, c10);
  _mm256_store_pd(acc + 12, c11);
  _mm256_store_pd(acc + 16, c20);
  _mm256_store_pd(acc + 20, c21);
  _mm256_store_pd(acc + 24, c30);
  _mm256_store_pd(acc + 28, c31);
  _mm256_store_pd(acc + 32, c40);
  _mm256_store_pd(acc + 36, c41);
  _mm256_store_pd(acc + 40, c50);
  _mm256_store_pd(acc + 44, c51);
}

// 16 x 12 kernel on 512-bit vectors: twenty-four accumulators of eight,
// written out so that they stay in registers.
#define ZANTO_KERNEL_AVX512_COLUMN(j)         \
  bk = _mm512_set1_pd(b[j]);                  \
  c##j##0 = _mm512_fmadd_pd(a0, bk, c##j##0); \
  c##j##1 = _mm512_fmadd_pd(a1, bk, c##j##1)
#define ZANTO_KERNEL_AVX512_STORE(j)          \
  _mm512_store_pd(acc + 16 * j, c##j##0);     \
  _mm512_store_pd(acc + 16 * j + 8, c##j##1)

__attribute__((target("avx512f,avx2,fma"))) void kernel_avx512(int kc, const double* ap,
                                                               const double* bp, double* acc) {
  __m512d c00 = _mm512_setzero_pd(), c01 = c00, c10 = c00, c11 = c00, c20 = c00, c21 = c00;
  __m512d c30 = c00, c31 = c00, c40 = c00, c41 = c00, c50 = c00, c51 = c00;
  __m512d c60 = c00, c61 = c00, c70 = c00, c71 = c00, c80 = c00, c81 = c00;
  __m512d c90 = c00, c91 = c00, c100 = c00, c101 = c00, c110 = c00, c111 = c00;
  for (int k = 0; k < kc; ++k) {
    const __m512d a0 = _mm512_load_pd(ap + 16 * k);
    const __m512d a1 = _mm512_load_pd(ap + 16 * k + 8);
    const double* b = bp + 12 * k;
    __m512d bk;
    ZANTO_KERNEL_AVX512_COLUMN(0);
    ZANTO_KERNEL_AVX512_COLUMN(1);
    ZANTO_KERNEL_AVX512_COLUMN(2);
    ZANTO_KERNEL_AVX512_COLUMN(3);
    ZANTO_KERNEL_AVX512_COLUMN(4);
    ZANTO_KERNEL_AVX512_COLUMN(5);
    ZANTO_KERNEL_AVX512_COLUMN(6);
    ZANTO_KERNEL_AVX512_COLUMN(7);
    ZANTO_KERNEL_AVX512_COLUMN(8);
    ZANTO_KERNEL_AVX512_COLUMN(9);
    ZANTO_KERNEL_AVX512_COLUMN(10);
    ZANTO_KERNEL_AVX512_COLUMN(11);
  }
  ZANTO_KERNEL_AVX512_STORE(0);
  ZANTO_KERNEL_AVX512_STORE(1);
  ZANTO_KERNEL_AVX512_STORE(2);
  ZANTO_KERNEL_AVX512_STORE(3);
  ZANTO_KERNEL_AVX512_STORE(4);
  ZANTO_KERNEL_AVX512_STORE(5);
  ZANTO_KERNEL_AVX512_STORE(6);
  ZANTO_KERNEL_AVX512_STORE(7);
  ZANTO_KERNEL_AVX512_STORE(8);
  ZANTO_KERNEL_AVX512_STORE(9);
  ZANTO_KERNEL_AVX512_STORE(10);
  ZANTO_KERNEL_AVX512_STORE(11);
}
#undef ZANTO_KERNEL_AVX512_COLUMN
#undef ZANTO_KERNEL_AVX512_STORE

// Target columns per blocked update on the AVX2 path. Each block of rows
// packs the pivot-column rows of every tile of its target columns again;
// with the target columns taken 192 at a time those rows (192 x 128
// entries, 197 kB) stay in the caches from one block of rows to the next
// instead of being fetched from memory for each.
constexpr int kAvx2TargetColumns = 192;

__attribute__((target("avx2,fma"))) void update_avx2(const SplitFront& a, I32 i0, I32 i1, I32 t0,
                                                     I32 t1, bool weighted) {
  for (I64 c0 = t0; c0 <= t1; c0 += kAvx2TargetColumns) {
    const I64 c1 = std::min<I64>(t1, c0 + kAvx2TargetColumns - 1);
    update_blocked<8, 6, 144, 128, kernel_avx2, kAvx2TargetColumns>(
        a, i0, i1, static_cast<I32>(c0), static_cast<I32>(c1), weighted);
  }
}

__attribute__((target("avx512f,avx2,fma"))) void update_avx512(const SplitFront& a, I32 i0,
                                                               I32 i1, I32 t0, I32 t1,
                                                               bool weighted) {
  update_blocked<16, 12, 288, 128, kernel_avx512>(a, i0, i1, t0, t1, weighted);
}
#endif

// y -= alpha * x over n entries in vectors of W doubles.
template <int W>
[[gnu::always_inline]] inline void axpy_sub_vectors(I64 n, double alpha, const double* x,
                                                   double* y) {
  using Vec = typename KernelVector<W>::type;
  Vec va;
  for (int q = 0; q < W; ++q) va[q] = alpha;
  I64 p = 0;
  for (; p + 2 * W <= n; p += 2 * W) {
    Vec x0, x1, y0, y1;
    __builtin_memcpy(&x0, x + p, sizeof x0);
    __builtin_memcpy(&x1, x + p + W, sizeof x1);
    __builtin_memcpy(&y0, y + p, sizeof y0);
    __builtin_memcpy(&y1, y + p + W, sizeof y1);
    y0 -= va * x0;
    y1 -= va * x1;
    __builtin_memcpy(y + p, &y0, sizeof y0);
    __builtin_memcpy(y + p + W, &y1, sizeof y1);
  }
  for (; p < n; ++p) y[p] -= alpha * x[p];
}

#ifdef ZANTO_KERNELS_X86
__attribute__((target("avx2,fma"))) void axpy_sub_avx2(I64 n, double alpha, const double* x,
                                                       double* y) {
  axpy_sub_vectors<4>(n, alpha, x, y);
}

__attribute__((target("avx512f,avx2,fma"))) void axpy_sub_avx512(I64 n, double alpha,
                                                                 const double* x, double* y) {
  axpy_sub_vectors<8>(n, alpha, x, y);
}
#endif

// The widest path this build and processor run.
DenseKernelPath widest_dense_kernel_path() {
#ifdef ZANTO_KERNELS_X86
  static const DenseKernelPath widest = [] {
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma"))
      return DenseKernelPath::kPortable;
    if (!__builtin_cpu_supports("avx512f")) return DenseKernelPath::kAvx2;
    return DenseKernelPath::kAvx512;
  }();
  return widest;
#else
  return DenseKernelPath::kPortable;
#endif
}

// The path taken; starts as the widest one.
DenseKernelPath& taken_dense_kernel_path() {
  static DenseKernelPath taken = widest_dense_kernel_path();
  return taken;
}

}  // namespace

bool dense_kernel_path_available(DenseKernelPath path) {
  return static_cast<int>(path) >= 0 &&
         static_cast<int>(path) <= static_cast<int>(widest_dense_kernel_path());
}

DenseKernelPath dense_kernel_path() { return taken_dense_kernel_path(); }

DenseKernelPath select_dense_kernel_path(DenseKernelPath path) {
  const DenseKernelPath before = taken_dense_kernel_path();
  const int widest = static_cast<int>(widest_dense_kernel_path());
  taken_dense_kernel_path() =
      static_cast<DenseKernelPath>(std::clamp(static_cast<int>(path), 0, widest));
  return before;
}

DenseTileKernel dense_tile_kernel(DenseKernelPath path) {
  const int widest = static_cast<int>(widest_dense_kernel_path());
  switch (static_cast<DenseKernelPath>(std::clamp(static_cast<int>(path), 0, widest))) {
#ifdef ZANTO_KERNELS_X86
    case DenseKernelPath::kAvx512:
      return {16, 12, kernel_avx512};
    case DenseKernelPath::kAvx2:
      return {8, 6, kernel_avx2};
#endif
    default:
      break;
  }
  return {4, 4, kernel_portable};
}

const char* dense_kernel_path_name(DenseKernelPath path) {
  switch (path) {
    case DenseKernelPath::kAvx2:
      return "AVX2";
    case DenseKernelPath::kAvx512:
      return "AVX-512";
    case DenseKernelPath::kPortable:
      break;
  }
  return "portable";
}

void dense_axpy_sub(I64 n, double alpha, const double* x, double* y) {
  switch (taken_dense_kernel_path()) {
#ifdef ZANTO_KERNELS_X86
    case DenseKernelPath::kAvx512:
      axpy_sub_avx512(n, alpha, x, y);
      return;
    case DenseKernelPath::kAvx2:
      axpy_sub_avx2(n, alpha, x, y);
      return;
#endif
    default:
      break;
  }
  axpy_sub_vectors<2>(n, alpha, x, y);
}

void front_extend_add(const double* upd, I32 nupd, const I32* pos, double* lead, double* tail,
                      I32 split, I32 n) {
  const SplitFront a(lead, tail, n, split);
  // Runs of child rows on consecutive front rows, kExtendAddRuns at a time:
  // run[i] is the first child row of a run, run[nrun] the end of the last.
  constexpr I32 kExtendAddRuns = 256;
  I32 run[kExtendAddRuns + 1];
  for (I32 ra = 0; ra < nupd;) {
    I32 nrun = 0, rb = ra;
    for (; rb < nupd; ++rb) {
      if (rb > ra && pos[rb] == pos[rb - 1] + 1) continue;
      if (nrun == kExtendAddRuns) break;
      run[nrun++] = rb;
    }
    run[nrun] = rb;
    // Rows ra..rb-1 of every child column that has any.
    I32 ir = 0;  // the run holding the column's first row
    for (I32 sc = 0; sc < rb; ++sc) {
      const I32 r0 = std::max(sc, ra);
      while (run[ir + 1] <= r0) ++ir;
      const I64 col = pos[sc];
      double* d = a.diag(col);  // entry (row, col) at d[row - col]
      const double* src = upd + (packed_diag_pos(nupd, sc + 1) - 1) + (r0 - sc);
      for (I32 i = ir, r = r0; i < nrun; r = run[++i]) {
        double* __restrict dst = d + (pos[r] - col);
        const double* __restrict s = src + (r - r0);
        const I32 len = run[i + 1] - r;
        for (I32 k = 0; k < len; ++k) dst[k] += s[k];
      }
    }
    ra = rb;
  }
}

void front_update_portable(double* a, I32 n, I32 i0, I32 i1, I32 t0, I32 t1, bool weighted) {
  if (i0 > i1 || t0 > t1) return;
  update_blocked<4, 4, 96, 64, kernel_portable>(SplitFront(a, a, n, n), i0, i1, t0, t1, weighted);
}

void front_update_split(double* lead, double* tail, I32 split, I32 n, I32 i0, I32 i1, I32 t0,
                        I32 t1, bool weighted) {
  if (i0 > i1 || t0 > t1) return;
  const SplitFront a(lead, tail, n, split);
  switch (taken_dense_kernel_path()) {
#ifdef ZANTO_KERNELS_X86
    case DenseKernelPath::kAvx512:
      update_avx512(a, i0, i1, t0, t1, weighted);
      return;
    case DenseKernelPath::kAvx2:
      update_avx2(a, i0, i1, t0, t1, weighted);
      return;
#endif
    default:
      break;
  }
  update_blocked<4, 4, 96, 64, kernel_portable>(a, i0, i1, t0, t1, weighted);
}

void front_update(double* a, I32 n, I32 i0, I32 i1, I32 t0, I32 t1, bool weighted) {
  front_update_split(a, a, n, n, i0, i1, t0, t1, weighted);
}

}  // namespace zanto
