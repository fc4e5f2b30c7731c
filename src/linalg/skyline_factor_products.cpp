// Skyline factor products and the Lanczos operator (see
// skyline_factor_products.h).
#include "linalg/skyline_factor_products.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "linalg/skyline_solver.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::ptrdiff_t;

// MSKY(0) counts as 0, so the height of column 1 is MSKY(1) and the callers need no special case
// for it.
inline int32_t skyfac_msky(const int32_t* msky, int32_t j) { return j < 1 ? 0 : msky[j - 1]; }

// First row of column j of the profile.
inline int32_t skyfac_top(const int32_t* msky, int32_t j) {
  // With MSKY = 1, 3, 5 column 3 has height 5 - 3 = 2, so its first row is 3 - 2 + 1 = 2.
  return j - (skyfac_msky(msky, j) - skyfac_msky(msky, j - 1)) + 1;
}

// 0-based position of U(i, j) for i in the profile of column j.
inline ptrdiff_t skyfac_at(const int32_t* msky, int32_t i, int32_t j) {
  // With the same pointers U(2,3) lies at (5 - 1) - (3 - 2) = 3, just before the diagonal U(3,3)
  // at 4.
  return static_cast<ptrdiff_t>(msky[j - 1] - 1) - (j - i);
}

void skyfac_heading(int32_t lpu, std::string_view heading) {
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, heading);
}

// When ILLEGAL is false only the heading appears: the routine that failed prints its own details.
void spsmm_message(int32_t lpu, int32_t iflag, int32_t ksa, int32_t ksb, bool illegal) {
  if (lpu < 1) return;
  skyfac_heading(lpu, " *** ERROR return from  H O B library routine  SPSMM");
  if (illegal) {
    unit_write_line(
        lpu, Edit("     Illegal parameter(s) - IFLAG, KSA, KSB = ").i(iflag, 5).i(ksa, 5).i(ksb, 5));
  }
}

}  // namespace

// Each product is completed in S before it is copied to Y, so Y may be the same array as X, as
// SPSMM relies on; S must not overlap X.
void TSKYMB(const double* u, const double* x, double* y, double* s, const int32_t* msky,
            int32_t n, int32_t m, int32_t iform, int32_t icode, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  if (n < 1 || m < 1 || (icode != 1 && icode != 2 && icode != 11 && icode != 22)) {
    if (lpu > 0) {
      skyfac_heading(lpu, " *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE TSKYMB");
      unit_write_line(lpu, "");
      unit_write_line(lpu, Edit("     ILLEGAL PARAMETER(S) :  M, N, IFLAG =").i(n, 8).i(m, 8).i(icode, 8));
    }
    ierr = -1;
    return;
  }
  const bool skyline = iform >= 1;
  if (skyline && n >= 2) {
    for (int32_t i = 2; i <= n; ++i) {
      if (msky[i - 1] < i || msky[i - 1] - msky[i - 2] > i) {
        if (lpu > 0) {
          skyfac_heading(lpu, " *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE TSKYMB");
          unit_write_line(lpu, Edit("     MSKY IN ERROR :  I, MSKY(I-1), MSKY(I) =")
                                   .i(i, 8)
                                   .i(msky[i - 2], 8)
                                   .i(msky[i - 1], 8));
        }
        ierr = -2;
        return;
      }
    }
  }
  const bool transposed = icode == 2 || icode == 22;
  // With M above 1 the next column overwrites S, so codes 11 and 22 then copy to Y just like 1 and
  // 2.
  const bool keep_in_s = (icode == 11 || icode == 22) && m == 1;
  for (int32_t v = 0; v < m; ++v) {
    const double* xv = x + static_cast<ptrdiff_t>(v) * n;
    if (!skyline) {
      for (int32_t i = 0; i < n; ++i) s[i] = u[i] * xv[i];
    } else if (transposed) {
      for (int32_t j = 1; j <= n; ++j) {
        const int32_t r = skyfac_top(msky, j);
        // Row j of U^T is column j of U, so each component is one dot product over stored entries
        // and S needs no clearing.
        s[j - 1] = DOTSTR(u + skyfac_at(msky, r, j), xv + (r - 1), 1, 1, j - r + 1);
      }
    } else {
      // Here U X is summed column by column, X(j) times column j, and each column adds to rows
      // above j as well, so S must start at zero.
      SETRVA(s, n, 1, 0.0);
      for (int32_t j = 1; j <= n; ++j) {
        const int32_t r = skyfac_top(msky, j);
        AXPYST(s + (r - 1), u + skyfac_at(msky, r, j), 1, 1, xv[j - 1], j - r + 1);
      }
    }
    if (!keep_in_s) CPYRVS(s, y + static_cast<ptrdiff_t>(v) * n, n, 1, 0);
  }
}

// Works from the last column up: once X(j) is divided by its diagonal it is final, and its share
// is taken out of the rows above. The diagonals must be non-zero. For U = [2 1; 0 4] and X = (4,
// 10), X(2) = 2.5, then X(1) = (4 - 2.5) / 2 = 0.75.
void SKYBCK(const double* u, double* x, const int32_t* msky, int32_t n, int32_t m) {
  if (n < 1) return;
  for (int32_t v = 0; v < m; ++v) {
    double* xv = x + static_cast<ptrdiff_t>(v) * n;
    for (int32_t j = n; j >= 1; --j) {
      xv[j - 1] /= u[skyfac_at(msky, j, j)];
      const int32_t r = skyfac_top(msky, j);
      if (j > r) AXPYST(xv + (r - 1), u + skyfac_at(msky, r, j), 1, 1, -xv[j - 1], j - r);
    }
  }
}

// Works downwards, since row i of U^T is column i of U and needs the X values already solved above
// it. For U = [2 1; 0 4] and X = (4, 10), X(1) = 2, then X(2) = (10 - 1 * 2) / 4 = 2.
void SKYFWD(const double* u, double* x, const int32_t* msky, int32_t n, int32_t m) {
  if (n < 1 || m < 1) return;
  for (int32_t v = 0; v < m; ++v) {
    double* xv = x + static_cast<ptrdiff_t>(v) * n;
    for (int32_t i = 1; i <= n; ++i) {
      const int32_t r = skyfac_top(msky, i);
      const double s = DOTSTR(u + skyfac_at(msky, r, i), xv + (r - 1), 1, 1, i - r);
      xv[i - 1] = (xv[i - 1] - s) / u[skyfac_at(msky, i, i)];
    }
  }
}

void SPSMM(double* a, const double* b, double* x, double* y, double* z,
           const int32_t* msky, int32_t n, int32_t ksa, int32_t ksb, int32_t iflag, int32_t lpu,
           int32_t& ierr) {
  ierr = 0;
  if (iflag < 1 || iflag > 6) return;
  const bool with_u_b = iflag <= 4;
  // KSB 0 passes both tests and is then handled as a diagonal B.
  if ((with_u_b && (ksb > 0 || ksa != 2)) || (!with_u_b && (ksb < 0 || ksa != 3))) {
    spsmm_message(lpu, iflag, ksa, ksb, true);
    ierr = -1;
    return;
  }
  const int32_t iform = (ksb == 1 || ksb == -1) ? 1 : 0;
  auto failed = [&]() {
    if (ierr == 0) return false;
    spsmm_message(lpu, iflag, ksa, ksb, false);
    return true;
  };
  if (with_u_b) {
    double* target = (iflag == 1 || iflag == 3) ? x : y;
    TSKYMB(b, x, target, z, msky, n, 1, iform, 2, lpu, ierr);
    if (failed()) return;
    int32_t kount = 0;
    // Option 4 only substitutes, so A must already hold its factors, and the zero tolerance plays
    // no part. SKYSOL also prints on unit 0, hence -1 to keep it silent when LPU is not positive.
    SKYSOL(a, target, msky, 0.0, n, n, 1, lpu > 0 ? lpu : -1, 4, kount, ierr);
    if (failed()) return;
    if (iflag >= 3) {
      // Input and output are the same vector, which works because the product is formed in Z.
      TSKYMB(b, target, target, z, msky, n, 1, iform, 1, lpu, ierr);
      if (failed()) return;
    }
    return;
  }
  if (iflag == 5) {
    SKYBCK(a, x, msky, n, 1);
    // PRESKY needs a work vector apart from its input, so the product goes to Z and is then copied
    // over X.
    PRESKY(b, x, x, z, msky, n, 1, iform, 1, lpu, ierr);
    if (failed()) return;
    SKYFWD(a, x, msky, n, 1);
    return;
  }
  CPYRVS(x, z, n, 1, 0);
  SKYBCK(a, z, msky, n, 1);
  // Y is both work vector and result, which leaves Z untouched.
  PRESKY(b, z, y, y, msky, n, 1, iform, 1, lpu, ierr);
  if (failed()) return;
  SKYFWD(a, y, msky, n, 1);
}

}  // namespace zanto
