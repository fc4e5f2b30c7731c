// The linear flat triangular shell (six freedoms per corner) and its small
// library: the hybrid-stress membrane triangle with drilling rotations, the
// hybrid-stress Kirchhoff plate triangle, the element that lays both in the
// plane of its corners and turns them to global axes, the result-recovery
// helpers, and the symmetric inversion and matrix print they use.
//
// Matrices are stored by columns, the number of rows as leading dimension.
// The formulation routines write " *** ERROR RETURN FROM <name> ***",
// "     ERROR FLAG =" and the element in error to their print unit; the
// inversion routines write to the library message unit, which the
// membrane and plate triangles set to their caller's print unit.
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

// ---- Library ---------------------------------------------------------------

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

// ---- Membrane triangle -----------------------------------------------------

// S (9 x 9) and the recovery matrix W (7 x 9, stress parameters per unit
// freedom) of the membrane triangle in its own plane, freedoms (u, v, θz)
// per corner. Edge option > 0: translations linear along the edges and the
// drilling term on the deviatoric corner rotations; <= 0: normal
// translation cubic with the corner rotations. Status 0, -1 clockwise,
// -2 zero area or too distorted, -3 D not invertible, -4 flexibility not
// invertible.
void HLST31(double* s, double* w, const double* d, const double* x, const double* y, double t,
            int option, int iel, int lpu, int trace, int& ierr);
// R (3 x 9): (Nx, Ny, Nxy) per unit freedom at area coordinates al.
void HLSS31(double* r, const double* w, const double* x, const double* y, const double* al);

// ---- Plate triangle --------------------------------------------------------

// S (9 x 9) and the recovery matrix W (9 x 9, corner moments per unit
// freedom) of the plate triangle, freedoms (w, θx, θy) per corner, corner
// thicknesses h. Statuses as HLST31.
void TEBA31(double* s, double* w, const double* d, const double* x, const double* y,
            const double* h, int iel, int lpu, int trace, int& ierr);
// R (3 x 9): (Mx, My, Mxy) per unit freedom at area coordinates al.
void TEBS31(double* r, const double* w, const double* al);

// ---- The flat shell triangle -----------------------------------------------

// Element stiffness (18 x 18, global axes), membrane (7 x 9) and bending
// (9 x 9) recovery matrices of the triangle with corners (x, y, z) and
// corner thicknesses h. Status 0 or the failing part's; -2 also when corner
// 2 or 3 lies on corner 1.
void FTSA31(double* ek, double* wm, double* wb, const double* d, const double* x,
            const double* y, const double* z, const double* h, int option, int iel, int lpu,
            int trace, int& ierr);
// Local frame T (rows e1, e2, e3; stored by columns) of the corners; -2 and
// T unchanged when corner 2 lies on corner 1 or the corners are collinear.
void TRAN31(double* t, const double* x, const double* y, const double* z, int& ierr);
// Membrane (u, v, θz) and bending (w, θx, θy) parts of a local 18-vector.
void SPLT31(double* vm, double* vb, const double* v);
// Membrane and moment matrices (3 x 9 each) at area coordinates al.
void STRS31(double* rm, double* rb, const double* wm, const double* wb, const double* x,
            const double* y, const double* z, const double* al);
// Three points of (Nx, Ny, Nxy) and (Mx, My, Mxy) joined into three groups
// of (Nx, Ny, Mx, My, Mxy, Nxy).
void MERG31(const double* vm, const double* vb, double* list);

}  // namespace zanto
