// Skyline solver and skyline product (see skyline_solver.h).
//
// The factorisation is left-looking: column j is reduced by the columns to
// its left through stride-1 dot products of the overlapping column
// segments, then divided by the pivots above it; the diagonal becomes the
// pivot d(j). After a factorisation the entries above the diagonal in rows
// up to NEQ1 hold the multipliers u(i,j) of the unit upper factor U with
// A = U-transposed * D * U; entries in rows beyond NEQ1 of the columns
// beyond NEQ1 hold the condensed (reduced, not divided) trailing matrix.
#include "linalg/skyline_solver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::int64_t;
using std::ptrdiff_t;

// 1-based access to the skyline pointers, with MSKY(0) taken as 0.
inline int64_t msky_at(const int32_t* msky, int32_t j) { return j < 1 ? 0 : msky[j - 1]; }

// Height of column j: MSKY(j) - MSKY(j-1).
inline int64_t height(const int32_t* msky, int32_t j) {
  return msky_at(msky, j) - msky_at(msky, j - 1);
}

// 0-based index in SM of entry (i, j) of the upper triangle, i within the
// profile of column j.
inline ptrdiff_t at(const int32_t* msky, int32_t i, int32_t j) {
  return static_cast<ptrdiff_t>(msky[j - 1] - 1) - (j - i);
}

// A column whose height is below 1 or exceeds its number: its first row
// would lie below row 1 or below its own diagonal.
inline bool column_bad(const int32_t* msky, int32_t j) {
  const int64_t h = height(msky, j);
  return h < 1 || h > j;
}

void header(int32_t lpu, std::string_view routine) {
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, std::string(" *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE ") +
                           std::string(routine));
}

// SKYSOL messages are written for print unit 0 (standard error) too.
void skysol_illegal(int32_t lpu, int32_t neq, int32_t neq1, int32_t nrhs, int32_t iflag) {
  if (lpu < 0) return;
  header(lpu, "SKYSOL");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     ILLEGAL PARAMETER(S) :  NEQ    NEQ1    NRHS   IFLAG");
  unit_write_line(lpu, Edit().x(24).i(neq, 8).i(neq1, 8).i(nrhs, 8).i(iflag, 8));
}

void skysol_msky(int32_t lpu, const int32_t* msky, int32_t j) {
  if (lpu < 0) return;
  header(lpu, "SKYSOL");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     INCORRECT ENTRIES IN MSKY :  J   MSKY(J-1)  MSKY(J)");
  unit_write_line(lpu, Edit().x(29).i(j, 6).i(msky_at(msky, j - 1), 12).i(msky_at(msky, j), 9));
}

void skysol_zero_pivot(int32_t lpu, int32_t j) {
  if (lpu < 0) return;
  header(lpu, "SKYSOL");
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     ZERO PIVOT ELEMENT IN EQUATION").i(j, 8));
}

void skysol_unstable(int32_t lpu, int32_t j, double eps, double a, double d) {
  if (lpu < 0) return;
  header(lpu, "SKYSOL");
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("     EQUATION").i(j, 8).a("  FAILED THE STABILITY TEST"));
  unit_write_line(lpu, Edit("     EPS =")
                           .e(eps, 12, 4)
                           .a("   A(I,I) =")
                           .e(std::fabs(a), 12, 4)
                           .a("   D(I,I) =")
                           .e(std::fabs(d), 12, 4));
}

// LDL-transposed factorisation of the first NEQ1 equations and reduction of
// the trailing block. Returns 0, or -2, -3, -4 with the failing equation in
// jfail (the message is already printed).
int32_t factorise_skyline_solver(double* sm, const int32_t* msky, double eps, int32_t neq,
                                 int32_t neq1, int32_t lpu, int32_t& jfail) {
  jfail = 1;
  if (column_bad(msky, 1)) {
    skysol_msky(lpu, msky, 1);
    return -2;
  }
  if (sm[0] == 0.0) {
    skysol_zero_pivot(lpu, 1);
    return -3;
  }
  for (int32_t j = 2; j <= neq; ++j) {
    jfail = j;
    const int64_t h = height(msky, j);
    if (h == 1) {
      if (sm[at(msky, j, j)] == 0.0) {
        skysol_zero_pivot(lpu, j);
        return -3;
      }
      continue;
    }
    if (column_bad(msky, j)) {
      skysol_msky(lpu, msky, j);
      return -2;
    }
    const int32_t r = static_cast<int32_t>(j - h + 1);

    // Reduce the off-diagonal entries by the columns to the left.
    for (int32_t i = r + 1; i <= j - 1; ++i) {
      const int32_t n = static_cast<int32_t>(std::min<int64_t>(height(msky, i) - 1, i - r));
      const int32_t k0 = i - n;
      int32_t k1 = i - 1;
      if (i > neq1) k1 = std::min(k1, neq1);
      const int32_t len = k1 - k0 + 1;
      if (len > 0) {
        sm[at(msky, i, j)] -= DOTSTR(sm + at(msky, k0, i), sm + at(msky, k0, j), 1, 1, len);
      }
    }

    // Divide by the pivots and reduce the diagonal.
    const ptrdiff_t pd = at(msky, j, j);
    const double a_jj = sm[pd];
    double s = 0.0;
    const int32_t kend = std::min(j - 1, neq1);
    for (int32_t k = r; k <= kend; ++k) {
      const ptrdiff_t p = at(msky, k, j);
      const double a = sm[p];
      sm[p] = a / sm[at(msky, k, k)];
      s += a * sm[p];
    }
    const double d = a_jj - s;
    sm[pd] = d;

    if (j <= neq1) {
      if (d == 0.0) {
        skysol_zero_pivot(lpu, j);
        return -3;
      }
      if (std::fabs(a_jj) * eps > std::fabs(d)) {
        skysol_unstable(lpu, j, eps, a_jj, d);
        return -4;
      }
    }
  }
  return 0;
}

// Forward reduction of one right-hand side: L y = b, then y(i) / d(i) for
// the eliminated equations.
void reduce(const double* sm, double* b, const int32_t* msky, int32_t neq, int32_t neq1) {
  for (int32_t j = 2; j <= neq; ++j) {
    const int32_t r = static_cast<int32_t>(j - height(msky, j) + 1);
    int32_t k1 = j - 1;
    if (j > neq1) k1 = std::min(k1, neq1);
    const int32_t len = k1 - r + 1;
    if (len > 0) b[j - 1] -= DOTSTR(sm + at(msky, r, j), b + (r - 1), 1, 1, len);
  }
  for (int32_t i = 1; i <= neq1; ++i) b[i - 1] /= sm[at(msky, i, i)];
}

// Back substitution of one right-hand side: U x = y, the trailing values
// B(NEQ1+1..NEQ) taken as given.
void back_substitute(const double* sm, double* b, const int32_t* msky, int32_t neq,
                     int32_t neq1) {
  for (int32_t j = neq; j >= 2; --j) {
    const int32_t r = static_cast<int32_t>(j - height(msky, j) + 1);
    const int32_t k1 = std::min(j - 1, neq1);
    const int32_t len = k1 - r + 1;
    if (len > 0) AXPYST(b + (r - 1), sm + at(msky, r, j), 1, 1, -b[j - 1], len);
  }
}

void presky_illegal(int32_t lpu, int32_t m, int32_t n, int32_t iflag) {
  if (lpu < 1) return;
  header(lpu, "PRESKY");
  unit_write_line(lpu, Edit("ILLEGAL PARAMETER(S) :  M, N, IFLAG =").i(m, 8).i(n, 8).i(iflag, 8));
}

void presky_msky(int32_t lpu, const int32_t* msky, int32_t i) {
  if (lpu < 1) return;
  header(lpu, "PRESKY");
  unit_write_line(lpu, Edit("MSKY IN ERROR :  I, MSKY(I-1), MSKY(I) =")
                           .i(i, 8)
                           .i(msky_at(msky, i - 1), 8)
                           .i(msky_at(msky, i), 8));
}

}  // namespace

void SKYSOL(double* sm, double* b, const int32_t* msky, double eps, int32_t neq, int32_t neq1,
            int32_t nrhs, int32_t lpu, int32_t iflag, int32_t& kount, int32_t& ierr) {
  ierr = 0;
  if (neq < 1 || neq1 < 1 || neq1 > neq || iflag < 1 || iflag > 6) {
    skysol_illegal(lpu, neq, neq1, nrhs, iflag);
    ierr = -1;
    return;
  }
  const bool factor = iflag <= 3;
  const bool forward = iflag >= 2 && iflag <= 5;
  const bool backward = iflag == 3 || iflag == 4 || iflag == 6;

  if (factor) {
    int32_t jfail = 0;
    const int32_t status = factorise_skyline_solver(sm, msky, eps, neq, neq1, lpu, jfail);
    if (status != 0) {
      kount = jfail;
      ierr = status;
      return;
    }
    int32_t negative = 0;
    for (int32_t i = 1; i <= neq; ++i) {
      if (sm[at(msky, i, i)] < 0.0) ++negative;
    }
    kount = negative;
    if (iflag == 1) return;
  }

  if (nrhs < 1) {
    skysol_illegal(lpu, neq, neq1, nrhs, iflag);
    ierr = -1;
    return;
  }
  if (!factor) {
    // The substitutions walk the profile: refuse pointers that would lead
    // them outside it.
    for (int32_t j = 1; j <= neq; ++j) {
      if (column_bad(msky, j)) {
        skysol_msky(lpu, msky, j);
        kount = j;
        ierr = -2;
        return;
      }
    }
  }

  for (int32_t k = 0; k < nrhs; ++k) {
    double* bk = b + static_cast<ptrdiff_t>(k) * neq;
    if (forward) reduce(sm, bk, msky, neq, neq1);
    if (backward) back_substitute(sm, bk, msky, neq, neq1);
  }
}

void PRESKY(const double* sm, const double* x, double* y, double* w, const int32_t* msky,
            int32_t m, int32_t n, int32_t ksa, int32_t iflag, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  if (m < 1 || n < 1) {
    presky_illegal(lpu, m, n, iflag);
    ierr = -1;
    return;
  }
  const bool skyline = ksa >= 1 && m > 1;
  if (skyline) {
    for (int32_t i = 2; i <= m; ++i) {
      const int64_t h = height(msky, i);
      if (msky[i - 1] < i || h > i || h < 1) {
        presky_msky(lpu, msky, i);
        ierr = -2;
        return;
      }
    }
  }
  const bool option_ok =
      iflag == 1 || iflag == -1 || iflag == 2 || iflag == -2 || (iflag == 88 && n == 1);

  for (int32_t v = 0; v < n; ++v) {
    const double* xv = x + static_cast<ptrdiff_t>(v) * m;
    if (skyline) {
      w[0] = sm[0] * xv[0];
      for (int32_t j = 2; j <= m; ++j) {
        const int32_t h = static_cast<int32_t>(height(msky, j));
        const int32_t r = j - h + 1;
        const double* col = sm + at(msky, r, j);
        w[j - 1] = DOTSTR(col, xv + (r - 1), 1, 1, h);
        if (h > 1) AXPYST(w + (r - 1), col, 1, 1, xv[j - 1], h - 1);
      }
    } else {
      for (int32_t i = 0; i < m; ++i) w[i] = sm[i] * xv[i];
    }

    if (!option_ok) {
      presky_illegal(lpu, m, n, iflag);
      ierr = -1;
      return;
    }
    if (iflag == 88) return;
    double* yv = y + static_cast<ptrdiff_t>(v) * m;
    switch (iflag) {
      case 1:
        CPYRVS(w, yv, m, 1, 0);
        break;
      case -1:
        CPYRVS(w, yv, m, 1, -1);
        break;
      case 2:
        ADDRMA(yv, w, yv, m, 1, 0);
        break;
      default:
        ADDRMA(yv, w, yv, m, 1, -1);
        break;
    }
  }
}

}  // namespace zanto
