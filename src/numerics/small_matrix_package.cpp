// Small dense matrix package: MADD, MULT1, WRIMAT and the dot product DOTACC.
#include "numerics/small_matrix_package.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

// The error header of the package.
void error_header(std::string_view name, i32 lpu) {
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, " *** ERROR RETURN FROM " + std::string(name) + " ***");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
}

}  // namespace

double DOTACC(const double* x, const double* y, double z, i32 ix, i32 iy, i32 n, i32 mode) {
  double s = 0.0;
  // The index is widened before it is multiplied by the stride. A stride equal to the leading
  // dimension walks along a row, a stride of 1 down a column; MULT1 relies on both.
  for (i32 k = 0; k < n; ++k) s += x[i64{k} * ix] * y[i64{k} * iy];
  if (mode > 0) return z + s;
  if (mode < 0) return z - s;
  return s;
}

void MADD(const double* a, double* b, i32 ma, i32 na, i32 mb, i32 nb, i32 ia, i32 ja, i32 ib,
          i32 jb, i32 m, i32 n, i32 lpu, i32 iop, i32& ierr) {
  ierr = 0;
  const i32 op = std::abs(iop);
  if (op < 1 || op > 4) {
    // The operation is checked even for an empty block, while the bounds test below is skipped for
    // one, so odd start positions do no harm when m or n is below 1.
    ierr = -1;
  } else if (m >= 1 && n >= 1) {
    const bool transposed = op == 2 || op == 4;
    const i32 tm = transposed ? n : m;
    const i32 tn = transposed ? m : n;
    // The sums are formed in 64 bits so that a large start plus a large size cannot wrap and pass
    // the test. With ia = 3, m = 4 and ma = 5 the last row is 3 + 4 - 1 = 6, beyond 5, and the
    // call ends with -2.
    if (ia < 1 || ja < 1 || ib < 1 || jb < 1 || i64{ia} + m - 1 > ma || i64{ja} + n - 1 > na ||
        i64{ib} + tm - 1 > mb || i64{jb} + tn - 1 > nb) {
      ierr = -2;
    }
  }
  if (ierr != 0) {
    if (lpu > 0) {
      error_header("MADD", lpu);
      unit_write_line(lpu, Edit("     ERROR FLAG =").i(ierr, 3));
    }
    return;
  }
  if (m < 1 || n < 1) return;
  const bool transposed = op == 2 || op == 4;
  const bool accumulate = op >= 3;
  const double sign = iop < 0 ? -1.0 : 1.0;
  for (i32 j = 0; j < n; ++j) {
    for (i32 i = 0; i < m; ++i) {
      // The indices i and j run over the source block, and only the target position is swapped for
      // a transposed copy. With op 2, source entry (2, 3) of the block lands in row 3, column 2 of
      // the target block.
      const double v = sign * a[(ia - 1 + i) + i64{ja - 1 + j} * ma];
      const i32 ti = transposed ? j : i;
      const i32 tj = transposed ? i : j;
      double& t = b[(ib - 1 + ti) + i64{jb - 1 + tj} * mb];
      t = accumulate ? t + v : v;
    }
  }
}

void MULT1(const double* a, const double* b, double* r, i32 ma, i32 na, i32 mb, i32 nb, i32 mc,
           i32 nc, i32 iadd, i32 iop, i32 lpu, i32& ierr) {
  ierr = 0;
  const i32 op = std::abs(iop);
  // Starting from false refuses an operation outside 1 to 4 through the same path as dimensions
  // that do not match.
  bool ok = false;
  switch (op) {
    case 1: ok = na == mb && mc == ma && nc == nb; break;
    case 2: ok = ma == mb && mc == na && nc == nb; break;
    case 3: ok = na == nb && mc == ma && nc == mb; break;
    case 4: ok = ma == nb && mc == na && nc == mb; break;
    default: break;
  }
  if (!ok) {
    ierr = -1;
    if (lpu > 0) {
      error_header("MULT1", lpu);
      unit_write_line(lpu, "NON-DEFINED OPERATION OR NON-COMPATIBLE DIMENSIONS");
      unit_write_line(lpu, Edit("     IOP =").i(iop, 3).a("     MA =").i(ma, 5).a("     NA =")
                               .i(na, 5).a("     MB =").i(mb, 5).a("     NB =").i(nb, 5)
                               .a("     MC =").i(mc, 5).a("     NC =").i(nc, 5));
    }
    return;
  }
  // With iadd 0 the mode is 0, so the old content of R does not enter the result and the sign of
  // iop waits for the loop at the end. Otherwise DOTACC adds to or subtracts from the old entry
  // itself, and no later negation may follow.
  const i32 mode = iadd == 0 ? 0 : (iop > 0 ? 1 : -1);
  // The length of each dot product and, for row i of R, the start and
  // stride in A; for column j of R, those in B.
  const i32 len = (op == 1 || op == 3) ? na : ma;
  // A transposed factor is read by swapping start and stride, without a copy. For op 3 with A 2 x
  // 3 and B 4 x 3, row i of A has stride 2, row j of B has stride 4, and each dot product has 3
  // terms.
  for (i32 j = 1; j <= nc; ++j) {
    const double* bj = (op == 1 || op == 2) ? b + i64{j - 1} * mb : b + (j - 1);
    const i32 sb = (op == 1 || op == 2) ? 1 : mb;
    for (i32 i = 1; i <= mc; ++i) {
      const double* ai = (op == 1 || op == 3) ? a + (i - 1) : a + i64{i - 1} * ma;
      const i32 sa = (op == 1 || op == 3) ? ma : 1;
      double& rij = r[(i - 1) + i64{j - 1} * mc];
      rij = DOTACC(ai, bj, rij, sa, sb, len, mode);
    }
  }
  if (iadd == 0 && iop < 0) {
    for (i64 k = 0; k < i64{mc} * nc; ++k) r[k] = -r[k];
  }
}

namespace {

// Entry is how a value is stored in the matrix, Form how it is edited; the two are separate
// because 4-byte reals can be printed in either real form.
enum class Entry { Float, Double, Int };
enum class Form { Sci, Fixed, Int };

// One print format. In a consistent row lead + width equals spacing, so that the column numbers
// keep step with the entries below them: 2 + 10 = 12 for the first one.
struct Layout {
  std::string_view code;
  Entry entry;
  Form form;
  int columns;      // per block
  int lead;         // blanks before the entry field
  int width, decimals;
  int header_lead;  // blanks before the first column number
  int spacing;      // columns from one column number to the next
};

// The codes carry their trailing blanks because WRIMAT compares them with the padded result of
// word4. The array length must follow the number of rows.
constexpr std::array<Layout, 10> kLayouts = {{
    {"E4  ", Entry::Float, Form::Sci, 10, 2, 10, 3, 5, 12},
    {"E8  ", Entry::Float, Form::Sci, 8, 1, 14, 7, 2, 15},
    {"F3  ", Entry::Float, Form::Fixed, 10, 1, 11, 3, 6, 12},
    {"F6  ", Entry::Float, Form::Fixed, 10, 1, 11, 6, 5, 12},
    {"G4  ", Entry::Float, Form::Sci, 10, 2, 10, 3, 5, 12},
    {"G8  ", Entry::Float, Form::Sci, 8, 1, 14, 7, 2, 15},
    {"D4  ", Entry::Double, Form::Sci, 10, 2, 10, 3, 5, 12},
    {"D8  ", Entry::Double, Form::Sci, 8, 1, 14, 7, 2, 15},
    {"I4  ", Entry::Int, Form::Int, 20, 2, 4, 0, 8, 6},
    {"I8  ", Entry::Int, Form::Int, 12, 2, 8, 0, 8, 10},
}};

// The first four characters of a text, blank-padded.
std::string word4(std::string_view s) {
  // Shorter text is padded and longer text cut, so "E4" finds the row "E4  " and an empty title
  // counts as four blanks.
  std::string w(s.substr(0, 4));
  w.resize(4, ' ');
  return w;
}

std::string entry_field(const Layout& l, const void* a, i64 k) {
  std::string field = edit_x(l.lead);
  // The matrix arrives untyped, so k counts entries and is scaled here by the entry size. Copying
  // the bytes into a local value avoids reading the storage through a pointer of the wrong type.
  // Only float entries consult the form; doubles are edited with an exponent.
  switch (l.entry) {
    case Entry::Float: {
      float v = 0.0f;
      std::memcpy(&v, static_cast<const char*>(a) + k * 4, 4);
      return field + (l.form == Form::Fixed ? edit_f(v, l.width, l.decimals)
                                            : edit_e(v, l.width, l.decimals));
    }
    case Entry::Double: {
      double v = 0.0;
      std::memcpy(&v, static_cast<const char*>(a) + k * 8, 8);
      return field + edit_e(v, l.width, l.decimals);
    }
    case Entry::Int: {
      i32 v = 0;
      std::memcpy(&v, static_cast<const char*>(a) + k * 4, 4);
      return field + edit_i(v, l.width);
    }
  }
  return field;
}

}  // namespace

void WRIMAT(const void* a, i32 m, i32 n, i32 lda, std::string_view title, std::string_view format,
            i32 lpu, i32& ierr) {
  ierr = 0;
  const std::string code = word4(format);
  const Layout* layout = nullptr;
  for (const Layout& l : kLayouts) {
    if (l.code == code) layout = &l;
  }
  if (layout == nullptr) {
    ierr = -1;
    if (lpu > 0) {
      error_header("WRIMAT", lpu);
      unit_write_line(lpu, "     ILLEGAL FORMAT SPECIFICATION");
    }
    return;
  }
  // This test comes after the format check, so an unknown code still returns -1 when nothing can
  // be printed.
  if (lpu <= 0) return;
  const std::string head = word4(title);
  if (head != "    ") {
    for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
    unit_write_line(lpu, " * " + head + " :");
  }
  // With n = 23 and 10 columns to a block, the blocks hold columns 1 to 10, 11 to 20 and 21 to 23.
  for (i32 first = 1; first <= n; first += layout->columns) {
    const i32 last = std::min<i32>(n, first + layout->columns - 1);
    for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
    std::string header = edit_x(layout->header_lead);
    // A column number takes 4 characters, so spacing - 4 blanks precede it; a layout needs a
    // spacing of at least 4.
    for (i32 j = first; j <= last; ++j) header += edit_x(layout->spacing - 4) + edit_i(j, 4);
    unit_write_line(lpu, header);
    unit_write_line(lpu, " ");
    for (i32 i = 1; i <= m; ++i) {
      std::string line = " " + edit_i(i, 4) + "   ";
      for (i32 j = first; j <= last; ++j) {
        line += entry_field(*layout, a, (i - 1) + i64{j - 1} * lda);
      }
      unit_write_line(lpu, line);
    }
  }
}

}  // namespace zanto
