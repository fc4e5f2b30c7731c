// The small library of the flat triangle: inversion of a symmetric positive
// definite matrix through a checked Cholesky factor, the scalar product they
// use, and the matrix print of the trace output. Matrices are stored by
// columns, the order as leading dimension. The inversion routines write
// " *** ERROR RETURN FROM <name> ***" and "     ERROR FLAG =" to the library
// message unit, which the membrane and plate triangles set to their
// caller's print unit.
#pragma once

namespace zanto {

// The message unit and trace level shared by the inversion routines and the
// formulation routines; unit 0 (standard error) and level 0 until a
// formulation routine sets them.
struct FlatTriangleMessages {
  int unit = 0;
  int trace = 0;
};
FlatTriangleMessages& flat_triangle_messages();

// A (MA x MA, upper triangle read) replaced by its inverse, both triangles,
// through CHOL12. Status 0, or that of CHOL12 (-1, -2, -3) after its lines.
void SINV12(double* a, int ma, double eps, int& ierr);
// Upper triangle of A replaced by U with A = U-transposed U; the lower
// triangle untouched. -1 order outside 1..100, -2 a pivot not positive,
// -3 a pivot (row 2 on) that kept no more than EPS of its diagonal value.
void CHOL12(double* a, int ma, double eps, int& ierr);
// Sum of x[k*incx]*y[k*incy], k < n, combined with c: isign 0 gives the
// sum, > 0 c + sum, < 0 c - sum; n <= 0 takes the sum as 0.
double SDOT12(const double* x, const double* y, double c, int incx, int incy, int n, int isign);
// Prints the M x N matrix A in groups of eight columns.
void PRMT31(const double* a, int m, int n, int lpu);

}  // namespace zanto
