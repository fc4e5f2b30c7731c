// The linear flat triangular shell (six freedoms per corner): the two
// hybrid triangles laid in the plane of the corners and turned to global
// axes, and the helpers of its result recovery. Matrices are stored by
// columns.
#pragma once

namespace zanto {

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
