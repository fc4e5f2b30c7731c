// Triangular-factor product (SPRTMM) and the Lanczos operator products
// (SPRSMM) of the sparse solver.
#include "linalg/sparse_operators.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "linalg/sparse_assembly.h"
#include "linalg/sparse_control.h"
#include "linalg/sparse_substitution.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

constexpr I32 kSprNumberTriangularProduct = 10;

// Sum over p < n of a[p] * x[rows[p]]: a column of the factor against the
// gathered rows of a vector.
inline double gathered_dot(const double* a, const double* x, const I32* rows, I32 n) {
  double sum = 0.0;
  for (I32 p = 0; p < n; ++p) sum += a[p] * x[rows[p]];
  return sum;
}

// w[rows[p]] += s * a[p] for p < n: a column of the factor scattered into
// a vector.
inline void scattered_axpy(double* w, const double* a, const I32* rows, I32 n, double s) {
  for (I32 p = 0; p < n; ++p) w[rows[p]] += s * a[p];
}

// Refusal of SPRTMM: status word -10, IERR and the message of CODE.
void refuse(I32* mspar, I32 status, I32 code, I32 i1, I32 i2, I32 i3, I32 lpu, I32& ierr) {
  mspar[kSpStatus - 1] = -kSprNumberTriangularProduct;
  ierr = status;
  SPRERR(code, "SPRTMM", i1, i2, i3, lpu, ierr);
}

// Heading of every SPRSMM message, also written as the trace of a failed
// step.
void smm_heading(I32 lpu) {
  if (lpu <= 0) return;
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, " *** ERROR return from  H O B library routine  SPRSMM");
}

}  // namespace

void SPRTMM(const double* a, const double* x, double* y, double* w, I32* mspar,
            const I32* mtrees, const I32* msifa, I32 m, I32 n, I32 ksa, I32 iflag, I32 lpu,
            I32& ierr) {
  ierr = 0;
  if (!spr_status_cleared(mspar, kSprNumberTriangularProduct, "SPRTMM", lpu, ierr)) return;
  const I32 neq = mspar[kSpNeq - 1];
  const bool flag_ok = iflag == 1 || iflag == 2 || ((iflag == 11 || iflag == 22) && n == 1);
  if (!flag_ok) return refuse(mspar, -2, 25, iflag, n, 0, lpu, ierr);
  if (m < neq) return refuse(mspar, -3, 24, 0, neq, m, lpu, ierr);
  const bool transposed = iflag == 1 || iflag == 11;
  const I32 nsuper = mspar[kSpNsuper - 1];
  const I32* part = mtrees + mspar[kSpOffPartition - 1] - 2;      // part[s]
  const I32* xrow = mtrees + mspar[kSpOffRowPointers - 1] - 2;    // xrow[s]
  const I32* rows = msifa + mspar[kSpOffRowSubscripts - 1] - 2;   // rows[p]
  const I32* ystart = msifa + mspar[kSpOffFactorPointers - 1] - 2;  // ystart[s]
  double* wk = w - 1;  // wk[eq]
  for (I32 col = 0; col < n; ++col) {
    const double* xk = x + I64{col} * m - 1;  // xk[eq], column k of X
    if (ksa < 1) {
      for (I32 i = 1; i <= neq; ++i) wk[i] = a[i - 1] * xk[i];
    } else {
      std::fill(w, w + neq, 0.0);
      for (I32 s = 1; s <= nsuper; ++s) {
        const I32 first = part[s];
        const I32 nrow = xrow[s + 1] - xrow[s];
        const I32* r = rows + xrow[s];  // r[p-1] for row p = 1..nrow
        const double* c = a + ystart[s] - 1;  // column k's diagonal
        for (I32 k = 1; k <= part[s + 1] - first; ++k) {
          const I32 q = first + k - 1;
          const I32 below = nrow - k;  // rows r[k..nrow-1] under the diagonal
          if (transposed) {
            wk[q] = c[0] * xk[q] + gathered_dot(c + 1, xk, r + k, below);
          } else {
            wk[q] += c[0] * xk[q];
            scattered_axpy(wk, c + 1, r + k, below, xk[q]);
          }
          c += below + 1;
        }
      }
    }
    if (iflag == 11 || iflag == 22) continue;
    std::copy(w, w + neq, y + I64{col} * m);
  }
}

void SPRSMM(const double* sm, const double* ba, double* x, double* y, double* w, I32* mspar,
            const I32* mtrees, const I32* msifa, I32* iwork, I32 m, I32 ksa, I32 ksb,
            I32 iflag, I32 lpu, I32& ierr) {
  ierr = 0;
  if (iflag < 1 || iflag > 6) return;
  const bool with_ldlt = iflag <= 4;
  const bool legal = with_ldlt ? (ksa == 2 && ksb <= 0) : (ksa == 3 && ksb >= 0);
  if (!legal) {
    ierr = -1;
    if (lpu > 0) {
      smm_heading(lpu);
      unit_write_line(lpu, Edit("Illegal parameter(s) - IFLAG, KSA, KSB = ")
                               .i(iflag, 8)
                               .i(ksa, 8)
                               .i(ksb, 8)
                               .str());
    }
    return;
  }
  // B diagonal: its values at the start of BA and the diagonal product
  // (negative storage code); otherwise B in the factor-storage layout
  // after M per-equation values.
  const bool diagonal = std::abs(ksb) == 2;
  const I32 code = diagonal ? -1 : 1;
  const double* b = diagonal ? ba : ba + m;
  // Runs the steps in order; stops at the first failing one.
  auto failed = [&] {
    if (ierr == 0) return false;
    smm_heading(lpu);
    return true;
  };

  if (iflag == 1 || iflag == 2) {
    // t = L_B x, then t = A^-1 t in the target vector.
    double* t = iflag == 1 ? x : y;
    SPRTMM(b, x, t, w, mspar, mtrees, msifa, m, 1, code, 2, lpu, ierr);
    if (failed()) return;
    SPRFS1(mspar, mtrees, msifa, sm, t, m, 1, iwork, w, lpu, ierr);
    if (failed()) return;
    SPRBS1(mspar, mtrees, msifa, sm, t, m, 1, iwork, w, lpu, ierr);
    failed();
  } else if (iflag == 3 || iflag == 4) {
    // w = A^-1 L_B x with the target as real work, then target = L_B^T w.
    double* t = iflag == 3 ? x : y;
    SPRTMM(b, x, y, w, mspar, mtrees, msifa, m, 1, code, 22, lpu, ierr);
    if (failed()) return;
    SPRFS1(mspar, mtrees, msifa, sm, w, m, 1, iwork, t, lpu, ierr);
    if (failed()) return;
    SPRBS1(mspar, mtrees, msifa, sm, w, m, 1, iwork, t, lpu, ierr);
    if (failed()) return;
    SPRTMM(b, w, t, t, mspar, mtrees, msifa, m, 1, code, 11, lpu, ierr);
    failed();
  } else if (iflag == 5) {
    SPRBS2(mspar, mtrees, msifa, sm, x, m, 1, iwork, w, lpu, ierr);
    if (failed()) return;
    SPRPRM(b, x, x, w, mspar, mtrees, msifa, m, 1, code, 1, lpu, ierr);
    if (failed()) return;
    SPRFS2(mspar, mtrees, msifa, sm, x, m, 1, iwork, w, lpu, ierr);
    failed();
  } else {
    // Only rows 1..NEQ take part; copying no more than M rows keeps a too
    // short X for the next step to refuse.
    CPYRVS(x, w, std::min(m, mspar[kSpNeq - 1]), 1, 0);
    SPRBS2(mspar, mtrees, msifa, sm, w, m, 1, iwork, y, lpu, ierr);
    if (failed()) return;
    SPRPRM(b, w, y, y, mspar, mtrees, msifa, m, 1, code, 88, lpu, ierr);
    if (failed()) return;
    SPRFS2(mspar, mtrees, msifa, sm, y, m, 1, iwork, w, lpu, ierr);
    failed();
  }
}

void spr_cholesky_operator(const double* sm, const SprNonzeros& bnz, double* x, double* y,
                           double* w, I32* mspar, const I32* mtrees, const I32* msifa,
                           I32* iwork, I32 m, bool in_place, I32 lpu, I32& ierr) {
  ierr = 0;
  auto failed = [&] {
    if (ierr == 0) return false;
    smm_heading(lpu);
    return true;
  };
  const I32 neq = mspar[kSpNeq - 1];
  if (in_place) {
    SPRBS2(mspar, mtrees, msifa, sm, x, m, 1, iwork, w, lpu, ierr);
    if (failed()) return;
    spr_nonzero_product(bnz, x, w, neq);
    std::copy(w, w + neq, x);
    SPRFS2(mspar, mtrees, msifa, sm, x, m, 1, iwork, w, lpu, ierr);
    failed();
  } else {
    CPYRVS(x, w, std::min(m, neq), 1, 0);
    SPRBS2(mspar, mtrees, msifa, sm, w, m, 1, iwork, y, lpu, ierr);
    if (failed()) return;
    spr_nonzero_product(bnz, w, y, neq);
    SPRFS2(mspar, mtrees, msifa, sm, y, m, 1, iwork, w, lpu, ierr);
    failed();
  }
}

}  // namespace zanto
