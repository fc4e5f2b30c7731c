// The small library of the flat triangle: Cholesky factor and inverse of a
// symmetric positive definite matrix with pivot checks, the scalar product
// they are built on, and the matrix print of the trace output.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "elements/shells/triangles/flat_triangle_library.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

// The single object is built on the first call and lasts as long as the program, so a unit or
// level set through the reference stays in force until it is set again.
FlatTriangleMessages& flat_triangle_messages() {
  static FlatTriangleMessages messages;
  return messages;
}

namespace {

void library_blank_lines(int n) {
  for (int k = 0; k < n; ++k) unit_write_line(flat_triangle_messages().unit, "");
}

void library_line(const std::string& text) {
  unit_write_line(flat_triangle_messages().unit, text);
}

void chol12_fails(int ma, int status, int& ierr) {
  ierr = status;
  library_blank_lines(3);
  library_line(" *** ERROR RETURN FROM CHOL12 ***");
  library_blank_lines(1);
  library_line("     ERROR FLAG =" + edit_i(status, 3));
  if (status == -1) {
    library_blank_lines(1);
    library_line("     INPUT PARAMETER MA =" + edit_i(ma, 4));
  }
}

}  // namespace

// Strides count elements, so in a matrix stored by columns a stride of 1 runs down a column and a
// stride of the row count runs along a row.
double SDOT12(const double* x, const double* y, double c, int incx, int incy, int n, int isign) {
  double s = 0.0;
  for (int k = 0; k < n; ++k) s += x[k * incx] * y[k * incy];
  if (isign == 0) return s;
  return isign > 0 ? c + s : c - s;
}

void CHOL12(double* a, int ma, double eps, int& ierr) {
  ierr = 0;
  if (flat_triangle_messages().trace > 0) {
    library_blank_lines(3);
    library_line(" ENTERING CHOL12 :   MA =" + edit_i(ma, 4));
  }
  // Tested before any element is read, so a refused order leaves A untouched.
  if (ma < 1 || ma > 100) return chol12_fails(ma, -1, ierr);
  const int n = ma;
  auto at = [a, n](int i, int j) -> double& { return a[(i - 1) + (j - 1) * n]; };
  // A pivot that is not a positive number (NaN too, from an infinite or
  // undefined input) is refused rather than carried into the factor.
  if (!(at(1, 1) > 0.0)) return chol12_fails(ma, -2, ierr);
  const double u11 = std::sqrt(at(1, 1));
  at(1, 1) = u11;
  for (int j = 2; j <= n; ++j) at(1, j) /= u11;
  // Row i needs rows 1 to i - 1 of U finished; they lie above the diagonal in columns i and j. For
  // A = (4, 2; 2, 5) row 1 becomes (2, 1), then d = 5 - 1 * 1 = 4 and U(2, 2) = 2.
  for (int i = 2; i <= n; ++i) {
    const double* ui = &at(1, i);
    const double d = SDOT12(ui, ui, at(i, i), 1, 1, i - 1, -1);
    if (!(d > 0.0)) return chol12_fails(ma, -2, ierr);
    // at(i, i) still holds the original diagonal, so this must come before uii is stored. With eps
    // = 0.001 and a diagonal of 5, d has to exceed 0.005.
    if (d - eps * at(i, i) <= 0.0) return chol12_fails(ma, -3, ierr);
    const double uii = std::sqrt(d);
    at(i, i) = uii;
    for (int j = i + 1; j <= n; ++j) at(i, j) = SDOT12(ui, &at(1, j), at(i, j), 1, 1, i - 1, -1) / uii;
  }
}

void SINV12(double* a, int ma, double eps, int& ierr) {
  if (flat_triangle_messages().trace > 0) {
    library_blank_lines(3);
    library_line(" ENTERING SINV12 :   MA =" + edit_i(ma, 4));
  }
  // A failure at a pivot leaves the upper triangle of A partly overwritten, so the caller cannot
  // reuse it as the original matrix.
  CHOL12(a, ma, eps, ierr);
  if (ierr < 0) {
    library_blank_lines(3);
    library_line(" *** ERROR RETURN FROM SINV12 ***");
    return;
  }
  const int n = ma;
  auto at = [a, n](int i, int j) -> double& { return a[(i - 1) + (j - 1) * n]; };
  // V = U^-1 (upper triangular), column by column.
  std::vector<double> v(static_cast<std::size_t>(n) * n, 0.0);
  auto vt = [&v, n](int i, int j) -> double& { return v[(i - 1) + (j - 1) * n]; };
  for (int j = 1; j <= n; ++j) {
    vt(j, j) = 1.0 / at(j, j);
    // Goes up from the diagonal because each entry uses those below it in its column. U = (2, 1;
    // 0, 2) gives V(2, 2) = 0.5 and V(1, 2) = -(1 * 0.5) / 2 = -0.25.
    for (int r = j - 1; r >= 1; --r) {
      double s = 0.0;
      for (int m = r + 1; m <= j; ++m) s += at(r, m) * vt(m, j);
      vt(r, j) = -s / at(r, r);
    }
  }
  // A^-1 = V V-transposed, both triangles.
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= j; ++i) {
      double s = 0.0;
      // V is zero below its diagonal and i <= j, so terms before m = j vanish. In the same example
      // entry (1, 2) is -0.25 * 0.5 = -0.125.
      for (int m = j; m <= n; ++m) s += vt(i, m) * vt(j, m);
      at(i, j) = s;
      at(j, i) = s;
    }
  }
  if (flat_triangle_messages().trace > 0) {
    library_blank_lines(1);
    library_line(" LEAVING SINV12");
  }
}

void PRMT31(const double* a, int m, int n, int lpu) {
  for (int first = 1; first <= n; first += 8) {
    // The last group may be short: n = 10 prints columns 1 to 8, then 9 and 10.
    const int last = std::min(n, first + 7);
    unit_write_line(lpu, "");
    std::string head(5, ' ');
    for (int j = first; j <= last; ++j) head += edit_i(j, 15);
    unit_write_line(lpu, head);
    for (int i = 1; i <= m; ++i) {
      std::string row = edit_i(i, 5);
      for (int j = first; j <= last; ++j) row += edit_e0(a[(i - 1) + (j - 1) * m], 15, 7);
      unit_write_line(lpu, row);
    }
  }
}

}  // namespace zanto
