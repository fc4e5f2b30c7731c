// Supernodal forward (right-looking) and backward (dot-product) substitution
// with either factor of the sparse solver: L D L^T from SPRFC1 (SPRFS1,
// SPRBS1) or the Cholesky factor L L^T from SPRFC2 (SPRFS2, SPRBS2). Both
// factors share the storage layout; the variant decides only whether the
// diagonal of a trapezoid column divides before the column's update
// (Cholesky, L has its own diagonal) or after all updates (D of L D L^T).
#include "linalg/sparse_substitution.h"

#include <string_view>

#include "linalg/sparse_control.h"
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
// k's diagonal from it.
template <SparseSubstitutionVariant V>
void forward_supernode(double* w, const double* fac, const I32* start, I32 ncols, I32 nrows) {
  for (I32 k = 0; k < ncols; ++k) {
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k] /= fac[start[k]];
    const double wk = w[k];
    if (wk == 0.0) continue;
    const double* l = fac + start[k] - k;  // l[p] = l(p,k), 0-based rows
    for (I32 p = k + 1; p < nrows; ++p) w[p] -= wk * l[p];
  }
  if constexpr (V == SparseSubstitutionVariant::kLdlt) {
    for (I32 k = 0; k < ncols; ++k) w[k] /= fac[start[k]];
  }
}

// Backward step of one supernode on its gathered rows; fac[0] is the
// supernode's first factor entry.
template <SparseSubstitutionVariant V>
void backward_supernode(double* w, const double* fac, I32 ncols, I32 nrows) {
  for (I32 k = ncols - 1; k >= 0; --k) {
    // Column k starts at its diagonal: the sum of the earlier columns' sizes.
    const I64 ck = static_cast<I64>(k) * nrows - static_cast<I64>(k) * (k - 1) / 2;
    const double* l = fac + ck - k;  // l[p] = l(p,k)
    double sum = 0.0;
    for (I32 p = k + 1; p < nrows; ++p) sum += l[p] * w[p];
    w[k] -= sum;
    if constexpr (V == SparseSubstitutionVariant::kCholesky) w[k] /= l[k];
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
      forward_supernode<V>(w, fac + f, iwork, ncols, nrows);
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
      backward_supernode<V>(w, fac + f, ncols, nrows);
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
