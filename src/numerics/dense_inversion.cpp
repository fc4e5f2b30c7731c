// Dense inversion and transformation routines (see dense_inversion.h).
//
// Every inner product goes through DOTSTR with the strides the column-major
// storage gives: a row of an M-row matrix has stride M.
#include "numerics/dense_inversion.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::ptrdiff_t;

void header(int32_t lpu, std::string_view routine) {
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, std::string(" *** ERROR RETURN FROM  H O B  LIBRARY ROUTINE ") +
                           std::string(routine));
}

// Pointer to element (i, j) (1-based) of a column-major matrix with ld rows.
inline double* elem(double* a, ptrdiff_t ld, ptrdiff_t i, ptrdiff_t j) {
  return a + (i - 1) + (j - 1) * ld;
}
inline const double* elem(const double* a, ptrdiff_t ld, ptrdiff_t i, ptrdiff_t j) {
  return a + (i - 1) + (j - 1) * ld;
}

// The size check shared by VECTRA and MATTRA.
bool block_fits(int32_t m, int32_t n, int32_t ipos) {
  return m > 0 && n > 0 && ipos > 0 && static_cast<std::int64_t>(ipos) + n - 1 <= m;
}

void block_error(int32_t lpu, std::string_view routine, std::string_view dims,
                 std::string_view position, int32_t m, int32_t n, int32_t ipos) {
  if (lpu < 1) return;
  header(lpu, routine);
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit(dims).i(m, 8).i(n, 8));
  unit_write_line(lpu, Edit(position).i(ipos, 8));
}

void syminv_error(int32_t lpu, int32_t n, int32_t row) {
  if (lpu < 0) return;
  header(lpu, "SYMINV");
  unit_write_line(lpu, "");
  if (row == 0) {
    unit_write_line(lpu, Edit("     ILLEGAL MATRIX DIMENSION  N =").i(n, 6));
  } else {
    unit_write_line(lpu, Edit("     SINGULAR OR NEAR-SINGULAR MATRIX  (ROW").i(row, 5).a(" )"));
  }
}

}  // namespace

void SYMINV(double* a, double tol, int32_t n, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  if (n < 1) {
    syminv_error(lpu, n, 0);
    ierr = -1;
    return;
  }
  auto A = m1(a, n);
  if (A(1, 1) == 0.0) {
    syminv_error(lpu, n, 1);
    ierr = -2;
    return;
  }
  if (n == 1) {
    A(1, 1) = 1.0 / A(1, 1);
    return;
  }

  // A = L D L-transposed, row by row: L in the strict lower triangle, D on
  // the diagonal; the upper triangle keeps the matrix given.
  for (int32_t k = 2; k <= n; ++k) {
    // Partial sums g(k,j) = A(k,j) - sum over m < j of L(j,m) g(k,m).
    for (int32_t j = 2; j <= k - 1; ++j) {
      A(k, j) -= DOTSTR(elem(a, n, j, 1), elem(a, n, k, 1), n, n, j - 1);
    }
    double s = 0.0;
    for (int32_t j = 1; j <= k - 1; ++j) {
      const double g = A(k, j);
      A(k, j) = g / A(j, j);
      s += g * A(k, j);
    }
    const double akk = A(k, k);
    const double d = akk - s;
    if (d == 0.0 || std::fabs(d) < tol * std::fabs(akk)) {
      syminv_error(lpu, n, k);
      ierr = -2;
      return;
    }
    A(k, k) = d;
  }

  // L replaced by its inverse (unit lower), row by row.
  for (int32_t k = 2; k <= n; ++k) {
    for (int32_t i = 1; i <= k - 1; ++i) {
      const double sum = DOTSTR(elem(a, n, k, i + 1), elem(a, n, i + 1, i), n, 1, k - 1 - i);
      A(k, i) = -(A(k, i) + sum);
    }
  }

  // Inverse = Linv-transposed * D^-1 * Linv, column j at a time. Row j of
  // the upper triangle first takes column j of Linv scaled by the inverse
  // pivots; once column j of the inverse is formed it is copied into row j.
  for (int32_t j = 1; j <= n; ++j) {
    for (int32_t p = j + 1; p <= n; ++p) A(j, p) = A(p, j) / A(p, p);
    double djj = 1.0 / A(j, j);
    if (j < n) djj += DOTSTR(elem(a, n, j, j + 1), elem(a, n, j + 1, j), n, 1, n - j);
    A(j, j) = djj;
    for (int32_t m = j + 1; m <= n; ++m) {
      double v = A(j, m);
      if (m < n) v += DOTSTR(elem(a, n, j, m + 1), elem(a, n, m + 1, m), n, 1, n - m);
      A(m, j) = v;
    }
    for (int32_t m = j + 1; m <= n; ++m) A(j, m) = A(m, j);
  }
}

void MINVIP(double* a, double tol, int32_t n, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  if (n < 1) {
    if (lpu >= 0) {
      header(lpu, "MINVIP");
      unit_write_line(lpu, "");
      unit_write_line(lpu, Edit("     HILLEGAL MATRIX DIMENSION  N =").i(n, 6));
    }
    ierr = -1;
    return;
  }
  auto A = m1(a, n);
  const double threshold = tol * std::sqrt(DOTSTR(a, a, n + 1, n + 1, n));

  for (int32_t k = 1; k <= n; ++k) {
    const double pivot = A(k, k);
    // A zero pivot is refused whatever the tolerance: there is no row
    // exchange to get round it.
    if (pivot == 0.0 || std::fabs(pivot) < threshold) {
      if (lpu >= 0) {
        header(lpu, "MINVIP");
        unit_write_line(lpu, "");
        unit_write_line(lpu, "     SINGULAR OR NEAR-SINGULAR MATRIX");
      }
      ierr = -2;
      return;
    }
    const double p = 1.0 / pivot;
    A(k, k) = p;
    for (int32_t j = 1; j <= n; ++j) {
      if (j != k) A(k, j) *= p;
    }
    for (int32_t j = 1; j <= n; ++j) {
      if (j == k) continue;
      const double f = -A(k, j);
      AXPYST(elem(a, n, 1, j), elem(a, n, 1, k), 1, 1, f, k - 1);
      AXPYST(elem(a, n, k + 1, j), elem(a, n, k + 1, k), 1, 1, f, n - k);
    }
    for (int32_t i = 1; i <= n; ++i) {
      if (i != k) A(i, k) = -A(i, k) * p;
    }
  }
}

void VECTRA(const double* t, double* v, double* w, int32_t m, int32_t n, int32_t ipos,
            int32_t itrans, int32_t lpu, int32_t& ierr) {
  ierr = 0;
  if (!block_fits(m, n, ipos)) {
    block_error(lpu, "VECTRA", "     ILLEGAL MATRIX DIMENSION(S) :  M, N  =",
                "     AND/OR SUBMATRIX POSITION            =", m, n, ipos);
    ierr = -1;
    return;
  }
  if (itrans != 1 && itrans != 2) return;
  double* seg = v + (ipos - 1);
  // Each product is the dot product of a row (itrans 1) or a column of T
  // with the segment, summed from zero term by term in order, as DOTSTR
  // sums; written out here because the vectors are short (mostly three
  // entries) and the call cost more than the sums.
  const ptrdiff_t step = itrans == 1 ? n : 1;
  const auto wa = reinterpret_cast<std::uintptr_t>(w), sa = reinterpret_cast<std::uintptr_t>(seg);
  if (n == 3 && (wa + 3 * sizeof(double) <= sa || sa + 3 * sizeof(double) <= wa)) {
    // The common case (the product apart from the segment).
    turn_triple(t, seg, itrans == 2, w);
    return;
  }
  for (int32_t i = 1; i <= n; ++i) {
    const double* row = itrans == 1 ? elem(t, n, i, 1) : elem(t, n, 1, i);
    double sum = 0.0;
    for (int32_t k = 0; k < n; ++k) sum += row[k * step] * seg[k];
    w[i - 1] = sum;
  }
  CPYRVS(w, seg, n, 1, 0);
}

void MATTRA(const double* t, double* a, double* s, int32_t m, int32_t n, int32_t ipos,
            int32_t lpu, int32_t& ierr) {
  ierr = 0;
  if (!block_fits(m, n, ipos)) {
    block_error(lpu, "MATTRA", "     ILLEGAL MATRIX DIMENSION(S) :  M, N =",
                "     AND/OR SUBMATRIX POSITION           =", m, n, ipos);
    ierr = -1;
    return;
  }
  auto A = m1(a, m);
  const int32_t last = ipos + n - 1;

  // Rows IPOS..M times T in the block's columns; rows beyond the block are
  // final and are mirrored into the block's rows.
  for (int32_t i = ipos; i <= m; ++i) {
    for (int32_t q = 1; q <= n; ++q) s[q - 1] = DOTSTR(elem(a, m, i, ipos), elem(t, n, 1, q), m, 1, n);
    for (int32_t q = 1; q <= n; ++q) {
      A(i, ipos + q - 1) = s[q - 1];
      if (i > last) A(ipos + q - 1, i) = s[q - 1];
    }
  }
  // T-transposed times the block's rows in columns 1..IPOS+N-1; columns
  // before the block are final and are mirrored into the block's columns.
  for (int32_t j = 1; j <= last; ++j) {
    for (int32_t p = 1; p <= n; ++p) s[p - 1] = DOTSTR(elem(t, n, 1, p), elem(a, m, ipos, j), 1, 1, n);
    for (int32_t p = 1; p <= n; ++p) {
      A(ipos + p - 1, j) = s[p - 1];
      if (j < ipos) A(j, ipos + p - 1) = s[p - 1];
    }
  }
  // The block is kept exactly symmetric: its upper triangle is copied down.
  for (int32_t q = ipos; q <= last; ++q) {
    for (int32_t p = ipos; p < q; ++p) A(q, p) = A(p, q);
  }
}

void TRAINP(const double* t, double* a, double* s, int32_t n) {
  if (n < 1) return;
  auto A = m1(a, n);
  // A = T-transposed * A, column by column.
  for (int32_t j = 1; j <= n; ++j) {
    for (int32_t p = 1; p <= n; ++p) s[p - 1] = DOTSTR(elem(t, n, 1, p), elem(a, n, 1, j), 1, 1, n);
    CPYRVS(s, elem(a, n, 1, j), n, 1, 0);
  }
  // Upper triangle of A * T, row by row.
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = i; j <= n; ++j) s[j - 1] = DOTSTR(elem(a, n, i, 1), elem(t, n, 1, j), n, 1, n);
    for (int32_t j = i; j <= n; ++j) A(i, j) = s[j - 1];
  }
  for (int32_t j = 1; j <= n; ++j) {
    for (int32_t i = j + 1; i <= n; ++i) A(i, j) = A(j, i);
  }
}

void TRIPRD(const double* a, const double* b, double* r, double* s, int32_t m, int32_t n) {
  if (m < 1 || n < 1) return;
  auto R = m1(r, n);
  for (int32_t j = 1; j <= n; ++j) {
    const double* bj = elem(b, m, 1, j);
    for (int32_t p = 1; p <= m; ++p) s[p - 1] = DOTSTR(elem(a, m, 1, p), bj, 1, 1, m);
    for (int32_t k = j; k <= n; ++k) {
      const double v = DOTSTR(s, elem(b, m, 1, k), 1, 1, m);
      R(j, k) = v;
      R(k, j) = v;
    }
  }
}

void MPRDIP(const double* a, double* b, double* s, int32_t m, int32_t n, int32_t iop) {
  if (m < 1 || n < 1) return;
  const int32_t op = iop < 0 ? -iop : iop;
  if (op < 1 || op > 4) return;
  const bool transposed = op == 2 || op == 4;
  const bool accumulate = op == 3 || op == 4;
  auto B = m1(b, m);
  for (int32_t i = 1; i <= m; ++i) {
    for (int32_t j = 1; j <= n; ++j) {
      s[j - 1] = transposed ? DOTSTR(elem(b, m, i, 1), elem(a, n, j, 1), m, n, n)
                            : DOTSTR(elem(b, m, i, 1), elem(a, n, 1, j), m, 1, n);
    }
    for (int32_t j = 1; j <= n; ++j) {
      const double v = s[j - 1];
      if (accumulate) {
        B(i, j) += iop < 0 ? -v : v;
      } else {
        B(i, j) = iop < 0 ? -v : v;
      }
    }
  }
}

}  // namespace zanto
