// Supernodal forward (right-looking) and backward (dot-product) substitution.
#include "solver/sparse_substitution.h"

#include <string_view>

#include "platform/edit.h"
#include "platform/units.h"
#include "solver/sparse_control.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

struct CheckTexts {
  std::string_view heading, trees, ifa;
};

// Status test and size checks shared by both substitutions. Returns true
// when the substitution may run.
bool substitution_entry(I32* mspar, std::string_view name, const CheckTexts& texts, I32 ldb,
                        I32 lpu, I32& ierr) {
  if (!spr_status_cleared(mspar, kSprNumberSubstitution, name, lpu, ierr)) return false;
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
  SPRERR(37, name, 0, 0, 0, lpu, ierr);
  return false;
}

// Size of the trapezoid of a supernode with nrows rows and ncols columns.
inline I64 trapezoid(I64 nrows, I64 ncols) {
  const I64 nu = nrows - ncols;
  return nrows * (nrows + 1) / 2 - nu * (nu + 1) / 2;
}

}  // namespace

void SPRFS1(I32* mspar, const I32* mtrees, const I32* msifa, const double* sm, double* b,
            I32 ldb, I32 nrhs, I32* iwork, double* rwork, I32 lpu, I32& ierr) {
  static constexpr CheckTexts kTexts{" *** ERROR from SPRFS1", "MTREES too small",
                                     "MSIFA too small"};
  if (!substitution_entry(mspar, "SPRFS1", kTexts, ldb, lpu, ierr)) return;
  const I32 neq = mspar[kSpNeq - 1];
  const I32 ns = mspar[kSpNsuper - 1];
  const I32* part = mtrees - 1;
  const I32* xrow = mtrees + 3 * ns + 2;
  const I32* rows = msifa - 1;
  const double* fac = sm + neq - 1;  // fac[f]: factor entry f
  for (I32 col = 1; col <= nrhs; ++col) {
    double* x = b + static_cast<I64>(col - 1) * ldb - 1;  // x[eq]
    I64 f = 1;
    for (I32 j = 1; j <= ns; ++j) {
      const I32 ncols = part[j + 1] - part[j];
      const I32 nrows = xrow[j + 1] - xrow[j];
      const I32* r = &rows[xrow[j]];
      double* w = rwork;  // w[p-1] = entry of row p
      for (I32 p = 0; p < nrows; ++p) w[p] = x[r[p]];
      // Start of each own column in the factor storage (its diagonal).
      I64 start = f;
      for (I32 k = 0; k < ncols; ++k) {
        iwork[k] = static_cast<I32>(start - f);
        start += nrows - k;
      }
      for (I32 k = 0; k < ncols; ++k) {
        const double wk = w[k];
        if (wk == 0.0) continue;
        const double* l = &fac[f + iwork[k]] - k;  // l[p] = l(p,k), 0-based rows
        for (I32 p = k + 1; p < nrows; ++p) w[p] -= wk * l[p];
      }
      for (I32 k = 0; k < ncols; ++k) w[k] /= fac[f + iwork[k]];
      for (I32 p = 0; p < nrows; ++p) x[r[p]] = w[p];
      f += trapezoid(nrows, ncols);
    }
  }
}

void SPRBS1(I32* mspar, const I32* mtrees, const I32* msifa, const double* sm, double* b,
            I32 ldb, I32 nrhs, I32* /*iwork*/, double* rwork, I32 lpu, I32& ierr) {
  static constexpr CheckTexts kTexts{" *** ERROR FROM SPRBS1", "MTREES TOO SHORT",
                                     "MSIFA TOO SHORT"};
  if (!substitution_entry(mspar, "SPRBS1", kTexts, ldb, lpu, ierr)) return;
  const I32 neq = mspar[kSpNeq - 1];
  const I32 ns = mspar[kSpNsuper - 1];
  const I32* part = mtrees - 1;
  const I32* xrow = mtrees + 3 * ns + 2;
  const I32* rows = msifa - 1;
  const double* fac = sm + neq - 1;
  for (I32 col = 1; col <= nrhs; ++col) {
    double* x = b + static_cast<I64>(col - 1) * ldb - 1;
    I64 f = static_cast<I64>(mspar[kSpFactorEntries - 1]) + 1;
    for (I32 j = ns; j >= 1; --j) {
      const I32 ncols = part[j + 1] - part[j];
      const I32 nrows = xrow[j + 1] - xrow[j];
      f -= trapezoid(nrows, ncols);
      const I32* r = &rows[xrow[j]];
      double* w = rwork;
      for (I32 p = 0; p < nrows; ++p) w[p] = x[r[p]];
      for (I32 k = ncols - 1; k >= 0; --k) {
        // Column k starts at its diagonal: f + sum over earlier columns.
        const I64 ck = f + static_cast<I64>(k) * nrows - static_cast<I64>(k) * (k - 1) / 2;
        const double* l = &fac[ck] - k;  // l[p] = l(p,k)
        double sum = 0.0;
        for (I32 p = k + 1; p < nrows; ++p) sum += l[p] * w[p];
        w[k] -= sum;
      }
      for (I32 p = 0; p < nrows; ++p) x[r[p]] = w[p];
    }
  }
}

}  // namespace zanto
