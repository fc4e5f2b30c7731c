// The incompatible-mode plane-stress quadrilateral of the membrane plate
// element: four corners with u, v each, enriched by the modes 1 - xi^2 and
// 1 - eta^2 in both directions, which are condensed out. Corner n sits at
// natural coordinates (+1,+1), (-1,+1), (-1,-1), (+1,-1) for n = 1 to 4.
// The mode derivatives use the Jacobian of each Gauss point: rectangles and
// parallelograms reproduce constant strain exactly, other shapes do not
// pass that patch test exactly. Matrices are stored by columns.
#pragma once

namespace zanto {

// The 8 x 8 corner stiffness K8 and G = K_ni * inverse(K_ii) (8 x 4) of the
// quadrilateral with corners (x, y), corner thicknesses th and the 3 x 3
// elastic matrix d (stresses sx, sy, txy from strains ex, ey, gxy). iel is
// used in messages only; iprint 2 and above prints the input, 3 and above
// also K8. ierr is set to 0, or -1 (diagonals more than 25 to 1), -2 (a
// negative corner Jacobian, e.g. corners running clockwise) or -3 (singular
// mode block), with "*** ERROR RETURN FROM QUAD31 ***" on lpu.
void QUAD31(double* k8, double* g, const double* d, const double* x, const double* y,
            const double* th, int iel, int lpu, int iprint, int& ierr);

// det J at (xi, eta) and, when det > 0 and flag >= 1, the inverse Jacobian
// (d xi/dx, d xi/dy, d eta/dx, d eta/dy); zero otherwise.
void QDJACO(double* jinv, const double* x, const double* y, double xi, double eta, double& det,
            int flag);

// Stresses per unit corner displacement at the four corners and the centre:
// sn (15 x 8), rows 3p-2..3p for point p. The mode amplitudes follow from
// the corner displacements through G. A point whose Jacobian is too small
// is skipped (zero rows) and counted in nbad.
void QDSTRM(double* sn, const double* g, const double* d, const double* x, const double* y,
            int& nbad);

// The condensed corner load f8 (u, v per corner) and the mode load f4 of an
// initial strain eps0 (ex, ey, gxy at each corner, bilinear in between).
// A non-positive Jacobian at a Gauss point gives zero loads.
void QDTHLD(double* f8, double* f4, const double* g, const double* d, const double* x,
            const double* y, const double* eps0, const double* th);

}  // namespace zanto
