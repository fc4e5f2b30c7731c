// Multifrontal factorisation over supernodes: L D L^T (SPRFC1) and
// Cholesky L L^T (SPRFC2) share the driver and the dense front kernel; the
// variant decides only the pivot test, how an accepted pivot is stored and
// whether the updates carry the pivot as a factor.
#include "linalg/sparse_factor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "linalg/sparse_control.h"
#include "linalg/sparse_dense_kernels.h"
#include "platform/units.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

enum class Variant { kLdlt, kCholesky };

// Position (1-based) of the diagonal of column k in a packed lower triangle
// of order n stored by columns.
inline I64 diag_pos(I64 n, I64 k) { return packed_diag_pos(n, k); }

// Factor of column i's entries in the updates: the pivot d(i) for L D L^T
// (the column holds d and the unit multipliers), none for Cholesky (the
// column already holds the scaled multipliers).
template <Variant V>
inline double update_weight(double diagonal) {
  if constexpr (V == Variant::kLdlt) {
    return diagonal;
  } else {
    return 1.0;
  }
}

// Pivot test and acceptance of the updated diagonal C of an equation whose
// assembled diagonal is G. Returns false when the pivot is rejected;
// otherwise returns in STORED the value kept at the diagonal (d, or its
// square root) and in SCALE the multiplier of the entries below it.
template <Variant V>
inline bool accept_pivot(double c, double g, double tol1, double& tol2, I32& nneg,
                         double& stored, double& scale) {
  if constexpr (V == Variant::kLdlt) {
    if (std::fabs(c) <= tol1 * std::fabs(g)) return false;
    if (c < 0.0) ++nneg;
    stored = c;
  } else {
    if (c <= 0.0 || c <= tol1 * g) return false;
    stored = std::sqrt(c);
  }
  tol2 = std::max(tol2, g / c);
  scale = 1.0 / stored;
  return true;
}

// Columns eliminated one by one (left-looking) at the bottom of the
// recursive blocking, and the width of the blocks of pivot columns whose
// update of the rest of the front is done by the blocked kernel.
constexpr I32 kLeafColumns = 8;
constexpr I32 kPanelColumns = 128;

// Elimination of columns k0..k1 of the front a of order nrows whose earlier
// columns have already been applied to them. Columns are split in halves
// down to kLeafColumns: the first half is eliminated, applied to the second
// with the blocked kernel, then the second half eliminated. Returns 0, or
// the own column whose pivot was rejected.
template <Variant V>
I32 factor_columns(double* a, I32 nrows, I32 k0, I32 k1, I32 first, double* sm, double tol1,
                   double& tol2, I32& nneg) {
  if (k1 - k0 + 1 > kLeafColumns) {
    const I32 mid = k0 + (k1 - k0 + 1) / 2 - 1;
    const I32 bad = factor_columns<V>(a, nrows, k0, mid, first, sm, tol1, tol2, nneg);
    if (bad > 0) return bad;
    front_update(a, nrows, k0, mid, mid + 1, k1, V == Variant::kLdlt);
    return factor_columns<V>(a, nrows, mid + 1, k1, first, sm, tol1, tol2, nneg);
  }
  auto at = [&](I64 r, I64 c) -> double& { return a[diag_pos(nrows, c) + (r - c) - 1]; };
  for (I32 k = k0; k <= k1; ++k) {
    double* ck = &at(k, k);
    for (I32 i = k0; i < k; ++i) {
      const double* ci = &at(i, i);  // ci[r-i]: entry of row r, ci[0] the diagonal
      const double coef = ci[k - i] * update_weight<V>(ci[0]);
      if (coef == 0.0) continue;
      dense_axpy_sub(nrows - k + 1, coef, ci + (k - i), ck);
    }
    const I32 eq = first + k - 1;
    double stored = 0.0, scale = 0.0;
    if (!accept_pivot<V>(ck[0], sm[eq - 1], tol1, tol2, nneg, stored, scale)) return k;
    sm[eq - 1] = stored;
    ck[0] = stored;
    for (I32 r = 1; r <= nrows - k; ++r) ck[r] *= scale;
  }
  return 0;
}

// Partial factorisation of the front of order nrows with ncols pivot
// columns, equations first..first+ncols-1: the pivot columns (the
// supernode's trapezoid) at a, the update matrix (the trailing triangle of
// order nrows - ncols) at upd. SM holds the assembled diagonal of each
// equation and receives its pivot. Returns 0, or the own column (1..) whose
// pivot was rejected. The dense kernel of both factorisations: right-looking
// by blocks of pivot columns, each block applied to every later column of
// the front (the rest of the supernode and the update matrix) as soon as it
// is eliminated.
template <Variant V>
I32 factor_front(double* a, double* upd, I32 nrows, I32 ncols, I32 first, double* sm,
                 double tol1, double& tol2, I32& nneg) {
  if (nrows < 1 || ncols < 1) return 0;
  for (I32 k0 = 1; k0 <= ncols; k0 += kPanelColumns) {
    const I32 k1 = std::min(ncols, k0 + kPanelColumns - 1);
    const I32 bad = factor_columns<V>(a, nrows, k0, k1, first, sm, tol1, tol2, nneg);
    if (bad > 0) return bad;
    if (k1 < nrows)
      front_update_split(a, upd, ncols, nrows, k0, k1, k1 + 1, nrows, V == Variant::kLdlt);
  }
  return 0;
}

template <Variant V>
void factorise(I32* mspar, const I32* mtrees, const I32* msifa, double* sm, double* tol,
               I32* iwork, double* rwork, I32 lpu, I32& ierr, const char* name) {
  if (!spr_status_cleared(mspar, kSprNumberFactor, name, lpu, ierr)) return;
  mspar[kSpStatus - 1] = kSprNumberFactor;
  ierr = 0;
  const I32 neq = mspar[kSpNeq - 1];
  const I32 ns = mspar[kSpNsuper - 1];
  const I32 nsub = mspar[kSpRowSubscripts - 1];
  const I32 nfac = mspar[kSpFactorEntries - 1];
  const I32 nwork = mspar[kSpFrontalPeak - 1];
  const I32 need_trees = 4 * ns + 4;
  const I32 need_ifa = nsub + 2 * ns + 2 + mspar[kSpPanels - 1];
  const bool trees_short = mspar[kSpMtreesLength - 1] < need_trees;
  const bool ifa_short = mspar[kSpMsifaLength - 1] < need_ifa;
  if (trees_short || ifa_short) {
    mspar[kSpStatus - 1] = -2;
    if (lpu > 0) {
      unit_write_line(lpu, "");
      unit_write_line(lpu, std::string(" *** ERROR from ") + name);
    }
    if (trees_short) spr_too_small("MTREES", mspar[kSpMtreesLength - 1], need_trees, lpu);
    if (ifa_short) spr_too_small("MSIFA", mspar[kSpMsifaLength - 1], need_ifa, lpu);
    if (lpu > 0) unit_write_line(lpu, "");
    ierr = -2;
    SPRERR(36, name, 0, 0, 0, lpu, ierr);
    return;
  }

  // 1-based views of the sections used.
  const I32* part = mtrees - 1;                  // part[j]: first equation of j
  const I32* cptr = mtrees + ns;                 // cptr[j]: first child position
  const I32* clist = mtrees + 2 * ns + 1;        // clist[p]: child supernode
  const I32* xrow = mtrees + 3 * ns + 2;         // xrow[j]: start of row structure
  const I32* rows = msifa - 1;                   // rows[p]: equation
  const I32* ystore = msifa + nsub - 1;          // ystore[j]: trapezoid start
  double* fac = sm + neq - 1;                    // fac[f]: factor entry f
  double* rw = rwork - 1;                        // rw[k]: RWORK(k)
  const double tol1 = tol[0];
  double tol2 = 0.0, tol3 = 0.0;
  I32 kerr = 0, neqerr = 0, nneg = 0;

  // Diagonal pass: assembled diagonal of every equation into SM(1..NEQ).
  for (I32 j = 1; j <= ns; ++j) {
    const I32 nrows = xrow[j + 1] - xrow[j];
    const I32 ncols = part[j + 1] - part[j];
    for (I32 k = 1; k <= ncols; ++k) {
      const double g = fac[ystore[j] + diag_pos(nrows, k) - 1];
      sm[part[j] + k - 2] = g;
      tol3 += g;
    }
  }

  I64 top = static_cast<I64>(nwork) + 1;  // stack occupies RWORK(top..nwork)
  I64 f = 1;                              // next trapezoid in the factor storage
  for (I32 j = 1; j <= ns && kerr == 0; ++j) {
    const I32 ncols = part[j + 1] - part[j];
    const I32 nrows = xrow[j + 1] - xrow[j];
    const I64 s = static_cast<I64>(nrows) * (nrows + 1) / 2;
    const I64 nu = nrows - ncols;
    const I64 u = nu * (nu + 1) / 2;
    const I64 z = s - u;
    // The front: its pivot columns are the supernode's trapezoid, eliminated
    // in place in the factor storage; its update matrix is at
    // RWORK(base..top-1), below the children's update matrices.
    const I64 base = top - u;
    if (base <= 0) {
      kerr = -10;
      neqerr = part[j];
      break;
    }
    // The trapezoid is read before the elimination, so the storage bound is
    // checked before it is touched.
    if (z > 0 && f + z - 1 > nfac) {
      kerr = -20;
      neqerr = part[j];
      break;
    }
    double* lead = &fac[f];
    double* tail = &rw[base];
    std::fill(tail, tail + u, 0.0);

    // Children's update matrices, topmost first.
    for (I32 p = cptr[j + 1] - 1; p >= cptr[j]; --p) {
      const I32 c = clist[p];
      const I32 ncols_c = part[c + 1] - part[c];
      const I32 nupd = xrow[c + 1] - xrow[c] - ncols_c;
      const I64 uc = static_cast<I64>(nupd) * (nupd + 1) / 2;
      const double* upd = &rw[top];
      if (nrows > nupd) {
        // Relative positions of the child's update rows in the front.
        const I32* crow = &rows[xrow[c] + ncols_c];
        const I32* prow = &rows[xrow[j]];
        I32 q = 0;
        for (I32 r = 0; r < nupd; ++r) {
          while (q < nrows && prow[q] < crow[r]) ++q;
          iwork[r] = q + 1;
        }
        front_extend_add(upd, nupd, iwork, lead, tail, ncols, nrows);
      } else {
        for (I64 e = 0; e < z; ++e) lead[e] += upd[e];
        for (I64 e = z; e < s; ++e) tail[e - z] += upd[e];
      }
      top += uc;
    }

    const I32 bad = factor_front<V>(lead, tail, nrows, ncols, part[j], sm, tol1, tol2, nneg);
    if (bad > 0) {
      kerr = -30;
      neqerr = part[j] + bad - 1;
      break;
    }
    f += z;
    if (u > 0) {
      // Move the update matrix to RWORK(top-u..top-1); the move is upward
      // (or none), so copy from the last entry to the first.
      double* dst = &rw[top - u];
      if (dst != tail) std::copy_backward(tail, tail + u, dst + u);
      top -= u;
    }
  }

  if (kerr != 0) {
    ierr = -3;
    SPRERR(40, name, 0, neqerr, kerr, lpu, ierr);
    mspar[kSpStopEquation - 1] = neqerr;
    return;
  }
  tol[1] = tol2 != 0.0 ? 1.0 / tol2 : 0.0;
  // The smallest pivot; for Cholesky SM holds square roots, so the smallest
  // one is squared to give the same ratio.
  double m = 0.0;
  if (neq > 0) m = *std::min_element(sm, sm + neq);
  if constexpr (V == Variant::kCholesky) m *= m;
  tol[2] = m != 0.0 ? tol3 / m : 0.0;
  mspar[kSpNegativePivots - 1] = nneg;
}

}  // namespace

void SPRFC1(I32* mspar, const I32* mtrees, const I32* msifa, double* sm, double* tol,
            I32* iwork, double* rwork, I32 lpu, I32& ierr) {
  factorise<Variant::kLdlt>(mspar, mtrees, msifa, sm, tol, iwork, rwork, lpu, ierr, "SPRFC1");
}

void SPRFC2(I32* mspar, const I32* mtrees, const I32* msifa, double* sm, double* tol,
            I32* iwork, double* rwork, I32 lpu, I32& ierr) {
  factorise<Variant::kCholesky>(mspar, mtrees, msifa, sm, tol, iwork, rwork, lpu, ierr,
                                "SPRFC2");
}

}  // namespace zanto
