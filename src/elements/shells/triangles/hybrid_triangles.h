// The two hybrid-stress triangles of the flat shell, each in its own plane:
// the membrane triangle with drilling rotations and the Kirchhoff plate
// triangle, with the stress resultants at a point. Matrices are stored by
// columns. Failures write " *** ERROR RETURN FROM <name> ***",
// "     ERROR FLAG =" and the element in error to the print unit.
#pragma once

namespace zanto {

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

// Plate triangle.

// S (9 x 9) and the recovery matrix W (9 x 9, corner moments per unit
// freedom) of the plate triangle, freedoms (w, θx, θy) per corner, corner
// thicknesses h. Statuses as HLST31.
void TEBA31(double* s, double* w, const double* d, const double* x, const double* y,
            const double* h, int iel, int lpu, int trace, int& ierr);
// R (3 x 9): (Mx, My, Mxy) per unit freedom at area coordinates al.
void TEBS31(double* r, const double* w, const double* al);

}  // namespace zanto
