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
#include "linalg/sparse_substitution.h"

#include <string_view>

#include "linalg/sparse_control.h"
#include "linalg/sparse_dense_kernels.h"
#include "platform/edit.h"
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

// Forward step of one supernode on its gathered rows w(0..nrows-1): fac[0]
// is the supernode's first factor entry, start[k] the offset of own column
// k's diagonal from it. Columns go in groups of four: first among
// themselves, then all rows below the group in one pass.
template <SparseSubstitutionVariant V, int W>
[[gnu::always_inline]] inline void forward_supernode(double* w, const double* fac,
                                                     const I32* start, I32 ncols, I32 nrows) {
  using Vec = typename KernelVector<W>::type;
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
    Vec v0, v1, v2, v3;
    for (int q = 0; q < W; ++q) {
      v0[q] = a0;
      v1[q] = a1;
      v2[q] = a2;
      v3[q] = a3;
    }
    I32 p = k + 4;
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
  for (; k < ncols; ++k) {
    const double* l = fac + start[k] - k;
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k] /= l[k];
    const double wk = w[k];
    if (wk == 0.0) continue;
    for (I32 p = k + 1; p < nrows; ++p) w[p] -= wk * l[p];
  }
  if constexpr (V == SparseSubstitutionVariant::kLdlt) {
    for (I32 k = 0; k < ncols; ++k) w[k] /= fac[start[k]];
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
                                I32 nrows) {
  forward_supernode<V, 2>(w, fac, start, ncols, nrows);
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
                                                                I32 nrows) {
  forward_supernode<V, 4>(w, fac, start, ncols, nrows);
}

template <SparseSubstitutionVariant V>
__attribute__((target("avx2,fma"))) void backward_supernode_avx2(double* w, const double* fac,
                                                                 I32 ncols, I32 nrows) {
  backward_supernode<V, 4>(w, fac, ncols, nrows);
}

template <SparseSubstitutionVariant V>
__attribute__((target("avx512f,avx2,fma"))) void forward_supernode_avx512(double* w,
                                                                          const double* fac,
                                                                          const I32* start,
                                                                          I32 ncols, I32 nrows) {
  forward_supernode<V, 8>(w, fac, start, ncols, nrows);
}

template <SparseSubstitutionVariant V>
__attribute__((target("avx512f,avx2,fma"))) void backward_supernode_avx512(double* w,
                                                                           const double* fac,
                                                                           I32 ncols, I32 nrows) {
  backward_supernode<V, 8>(w, fac, ncols, nrows);
}
#endif

using ForwardStep = void (*)(double*, const double*, const I32*, I32, I32);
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
  for (I32 col = 1; col <= nrhs; ++col) {
    double* x = b + static_cast<I64>(col - 1) * ldb - 1;  // x[eq]
    I64 f = 0;
    for (I32 j = 1; j <= ns; ++j) {
      const I32 ncols = part[j + 1] - part[j];
      const I32 nrows = xrow[j + 1] - xrow[j];
      const I32* r = &rows[xrow[j]];
      double* w = rwork;  // w[p-1] = entry of row p
      for (I32 p = 0; p < nrows; ++p) w[p] = x[r[p]];
      // Start of each own column in the trapezoid (its diagonal).
      I32 start = 0;
      for (I32 k = 0; k < ncols; ++k) {
        iwork[k] = start;
        start += nrows - k;
      }
      step(w, fac + f, iwork, ncols, nrows);
      for (I32 p = 0; p < nrows; ++p) x[r[p]] = w[p];
      f += trapezoid(nrows, ncols);
    }
  }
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
  for (I32 col = 1; col <= nrhs; ++col) {
    double* x = b + static_cast<I64>(col - 1) * ldb - 1;
    I64 f = mspar[kSpFactorEntries - 1];  // one past the last factor entry
    for (I32 j = ns; j >= 1; --j) {
      const I32 ncols = part[j + 1] - part[j];
      const I32 nrows = xrow[j + 1] - xrow[j];
      f -= trapezoid(nrows, ncols);
      const I32* r = &rows[xrow[j]];
      double* w = rwork;
      for (I32 p = 0; p < nrows; ++p) w[p] = x[r[p]];
      step(w, fac + f, ncols, nrows);
      for (I32 p = 0; p < nrows; ++p) x[r[p]] = w[p];
    }
  }
}

}  // namespace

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
