// Kernels of the truncated Lanczos eigensolvers (see lanczos_kernels.h).
#include "linalg/lanczos_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::ptrdiff_t;

// The product is formed in ptrdiff_t because the offset of a late column of a long vector can
// exceed 32 bits; j is 1-based, so j = 3 with n = 100 gives 200.
inline ptrdiff_t lanker_col(int32_t j, int32_t n) { return static_cast<ptrdiff_t>(j - 1) * n; }

void lanker_facsky_error(int32_t lpu, int32_t ierr, int32_t j, const int32_t* msky) {
  if (lpu < 1) return;
  for (int i = 0; i < 3; ++i) unit_write_line(lpu, "");
  unit_write_line(lpu, " *** ERROR RETURN from  H O B  LIBRARY routine FACSKY");
  unit_write_line(lpu, "");
  switch (ierr) {
    case -1: unit_write_line(lpu, Edit("     Illegal matrix dimension:   N =").i(j, 5)); break;
    case -2: unit_write_line(lpu, Edit("     Matrix is not pos.def.  (eqn.").i(j, 5).a(" )")); break;
    case -3:
      unit_write_line(lpu, Edit("     Singular or near-singular matrix  (eqn.").i(j, 5).a(" )"));
      break;
    default:
      unit_write_line(lpu, "     Incorrect entries in MSKY :  J   MSKY(J-1)  MSKY(J)");
      unit_write_line(lpu, Edit("                               ").i(j, 5).i(msky[j - 2], 10).i(msky[j - 1], 9));
      break;
  }
}

}  // namespace

// Columns are finished left to right, each using only the finished ones before it. A failure at
// equation j leaves the earlier columns already overwritten by U, so A can't be reused as input
// afterwards.
void FACSKY(double* a, const int32_t* msky, double tol, int32_t n, int32_t lpu, int32_t& ieq,
            int32_t& ierr) {
  ierr = 0;
  ieq = 0;
  auto fail = [&](int32_t code, int32_t j) {
    ierr = code;
    ieq = j;
    // For an illegal dimension the message shows N itself, while IEQ stays 0.
    lanker_facsky_error(lpu, code, code == -1 ? n : j, msky);
  };
  if (n < 1) {
    fail(-1, 0);
    return;
  }
  if (a[0] <= 0.0) {
    fail(-2, 1);
    return;
  }
  a[0] = std::sqrt(a[0]);
  // First row of column j.
  auto first = [&](int32_t j) { return j == 1 ? 1 : j - (msky[j - 1] - msky[j - 2]) + 1; };
  for (int32_t j = 2; j <= n; ++j) {
    const double ajj = a[msky[j - 1] - 1];
    if (ajj <= 0.0) {
      fail(-2, j);
      return;
    }
    if (msky[j - 1] - msky[j - 2] > j || msky[j - 1] - msky[j - 2] < 1) {
      fail(-4, j);
      return;
    }
    // With MSKY = 1, 3, 5, column 3 holds two entries and starts at row 3 - 2 + 1 = 2.
    const int32_t fj = first(j);
    // Element (i, j) sits at MSKY(j) - (j - i).
    auto at = [&](int32_t i, int32_t col) -> double& { return a[msky[col - 1] - (col - i) - 1]; };
    // Rows go downwards because the sum for row i reads the entries of column j above it in their
    // final form.
    for (int32_t i = fj; i < j; ++i) {
      // Entries above the top of either column are not stored and count as zero, so the product
      // starts at the lower top: tops 2 and 1 give 2.
      const int32_t from = std::max(fj, first(i));
      double s = at(i, j);
      for (int32_t k = from; k < i; ++k) s -= at(k, i) * at(k, j);
      at(i, j) = s / at(i, i);
    }
    double r = ajj;
    for (int32_t k = fj; k < j; ++k) r -= at(k, j) * at(k, j);
    // The pivot is judged against the input diagonal, which ajj still holds. For ajj = 4 and tol =
    // 1e-10, r = 1e-10 returns -3 and r = -1 returns -2.
    if (r <= tol * ajj) {
      fail(r <= 0.0 ? -2 : -3, j);
      return;
    }
    at(j, j) = std::sqrt(r);
  }
}

void LANSHF(double* a, const double* b, const int32_t* msky, double sigma, int32_t n, int32_t ksb) {
  if (sigma == 0.0 || n < 1) return;
  if (ksb == 1) {
    // The last diagonal closes the skyline, so MSKY(N) is also the number of stored entries.
    for (int32_t k = 0; k < msky[n - 1]; ++k) a[k] -= sigma * b[k];
  } else if (ksb == 2) {
    for (int32_t i = 1; i <= n; ++i) a[msky[i - 1] - 1] -= sigma * b[i - 1];
  }
}

// The coefficients are not divided by v_i . v_i, so the columns of V must have unit length. An X
// that is reduced to exactly zero is left as zero, with no flag to the caller.
void LANORT(const double* v, double* x, int32_t n, int32_t k) {
  // Each subtraction and the next dot product (or the norm) share one pass
  // over X: entry r takes part in the product as the subtraction has just
  // left it, as it would in a pass of its own, and every sum keeps its order.
  double c = 0.0;
  if (k >= 1) {
    for (int32_t r = 0; r < n; ++r) c += x[r] * v[r];
  }
  double norm = 0.0;
  for (int32_t i = 1; i <= k; ++i) {
    const double* vi = v + lanker_col(i, n);
    if (i < k) {
      const double* vn = v + lanker_col(i + 1, n);
      double d = 0.0;
      for (int32_t r = 0; r < n; ++r) {
        x[r] -= c * vi[r];
        d += x[r] * vn[r];
      }
      // This coefficient belongs to column i + 1 and was taken after column i had been removed,
      // which is what makes the process the modified one.
      c = d;
    } else {
      for (int32_t r = 0; r < n; ++r) {
        x[r] -= c * vi[r];
        norm += x[r] * x[r];
      }
    }
  }
  if (k < 1) {
    for (int32_t r = 0; r < n; ++r) norm += x[r] * x[r];
  }
  norm = std::sqrt(norm);
  if (norm > 0.0) {
    for (int32_t r = 0; r < n; ++r) x[r] /= norm;
  }
}

void LANRER(const double* old_values, const double* new_values, double* rerr, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    if (new_values[i] != 0.0) {
      // Only magnitudes are compared: old 3 and new 4 give 0.25, old -2 and new 2 give 0.
      rerr[i] = std::fabs((std::fabs(old_values[i]) - std::fabs(new_values[i])) / new_values[i]);
    } else {
      rerr[i] = old_values[i] == 0.0 ? 0.0 : 1.0;
    }
  }
}

void BLKRTZ(const double* v, const double* s, double* z, double* /*buffer*/, int32_t n,
            int32_t k, int32_t m, int32_t mode) {
  block_product_rows(v, s, z, n, k, k, m, mode);
}

void block_product_rows(const double* v, const double* s, double* z, int32_t n, int32_t k,
                        int32_t lds, int32_t m, int32_t mode) {
  if (n < 1 || m < 1) return;
  // Rows at a time: their sums are independent (and side by side in the
  // vector registers), the block of V they read stays in the first-level
  // cache for all M columns.
  constexpr int32_t kRows = 16;
  std::vector<double> block(static_cast<std::size_t>(kRows) * static_cast<std::size_t>(m));
  for (int32_t row0 = 0; row0 < n; row0 += kRows) {
    // The last block may be short: n = 40 gives blocks of 16, 16 and 8 rows.
    const int32_t nr = std::min(kRows, n - row0);
    for (int32_t c = 1; c <= m; ++c) {
      double sum[kRows] = {};
      const double* sc = s + lanker_col(c, lds);
      // A full block runs its inner loop over a constant count, which the compiler can unroll and
      // vectorise; the other branch forms the same sums for a short block.
      if (nr == kRows) {
        for (int32_t i = 1; i <= k; ++i) {
          const double* vi = v + lanker_col(i, n) + row0;
          const double f = sc[i - 1];
          for (int32_t r = 0; r < kRows; ++r) sum[r] += vi[r] * f;
        }
      } else {
        for (int32_t i = 1; i <= k; ++i) {
          const double* vi = v + lanker_col(i, n) + row0;
          const double f = sc[i - 1];
          for (int32_t r = 0; r < nr; ++r) sum[r] += vi[r] * f;
        }
      }
      // Columns stay kRows apart even in a short block, matching the offset used when they are
      // read back.
      std::copy(sum, sum + nr, block.data() + lanker_col(c, kRows));
    }
    for (int32_t c = 1; c <= m; ++c) {
      const double* b = block.data() + lanker_col(c, kRows);
      double* zc = z + lanker_col(c, n) + row0;
      for (int32_t r = 0; r < nr; ++r) {
        // With k = 0 the sums are zero, so mode 0 clears Z and the other modes leave its values
        // unchanged.
        zc[r] = mode == 0 ? b[r] : (mode < 0 ? zc[r] - b[r] : zc[r] + b[r]);
      }
    }
  }
}

bool LANOMG(const double* alpha, const double* beta, const double* wj, const double* wjm1,
            double* wjp1, double bjp1, double eps, double threshold, int32_t j, double& wmax) {
  wmax = eps;
  for (int32_t k = 1; k < j; ++k) {
    // Arrays are 0-based here, so beta[k] couples steps k and k + 1. At k = j - 1 the first and
    // last products both reduce to BETA(j), as each vector's estimate against itself is 1, and
    // they cancel.
    double t = beta[k] * wj[k] + (alpha[k - 1] - alpha[j - 1]) * wj[k - 1] - beta[j - 1] * wjm1[k - 1];
    // Row 1 has no predecessor; skipping it also keeps BETA(1) unread.
    if (k > 1) t += beta[k - 1] * wj[k - 2];
    // Rounding of the recurrence itself keeps each estimate at least at the
    // machine precision.
    t = (t + std::copysign(eps * (std::fabs(beta[k]) + std::fabs(bjp1)), t)) / bjp1;
    wjp1[k - 1] = t;
    wmax = std::max(wmax, std::fabs(t));
  }
  wjp1[j - 1] = eps;
  // WJP1 needs room for j + 1 entries. This unit entry lets the array serve as WJ in the next
  // step, and it is left out of WMAX.
  wjp1[j] = 1.0;
  return wmax > threshold;
}

void LANGOO(const double* rerr, const int32_t* previous, int32_t* current, double tol, int32_t n,
            int32_t step, int32_t& good, int32_t& acceptable) {
  good = 0;
  acceptable = 0;
  bool leading = true;
  for (int32_t i = 0; i < n; ++i) {
    if (rerr[i] < tol) {
      ++acceptable;
      // CURRENT is input as well as output: a step already there survives, so it tells when the
      // present run of acceptance began.
      if (current[i] == 0) current[i] = step;
    } else {
      current[i] = 0;
    }
    // This test needs CURRENT as just updated. At step 5, with all errors below tol, CURRENT 3, 0,
    // 4 becomes 3, 5, 4; against PREVIOUS 3, 3, 4 the second position ends the run, so GOOD is 1
    // although the third matches, and ACCEPTABLE is 3.
    if (leading && current[i] != 0 && current[i] == previous[i]) {
      ++good;
    } else {
      leading = false;
    }
  }
}

}  // namespace zanto
