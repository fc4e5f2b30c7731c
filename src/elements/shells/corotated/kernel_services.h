// Small services of the corotated shell kernels: integration rules, inverses
// of 2 x 2 and 3 x 3 matrices, the isotropic plane-stress matrix and the
// debug print of a matrix. Matrices are stored by rows.
#pragma once

#include <string_view>

namespace zanto {

// Points and weights of an integration rule. "area" (triangles, area
// coordinates, three per point, weights summing to 1) with 1, 3 or 7 points;
// "nat" (Gauss rule on [-1, 1], one coordinate per point, weights summing to
// 2) with 1 to 5 points. points holds at least 21 reals, weights 7. Returns
// false, with a message on standard error, for any other pair.
bool int_rules(std::string_view coordtype, int num_intp, double* points, double* weights);

// a (by rows) -> ainv. A zero (or not-a-number) determinant ends the run
// with a message on standard output.
void invert2x2(const double* a, double* ainv);
void invert3x3(const double* a, double* ainv);

// Plane-stress constitutive matrix (3 x 3): code 1 isotropic from E = props[0]
// and nu = props[1]; code 4 copies the nine entries of props. Any other code
// ends the run.
void get2D_Cmat(int code, const double* props, double* cmat);

// Writes title, then the matrix in blocks of six columns, one stored line
// (nlines lines of linelen values, contiguous) per printed line, to unit.
void print_matrix(int unit, std::string_view title, const double* matrix, int nlines, int linelen);
// The same print for lines held apart: lines[i] is the first value of line i + 1.
void print_matrix_cols(int unit, std::string_view title, const double* const* lines, int nlines,
                       int linelen);

}  // namespace zanto
