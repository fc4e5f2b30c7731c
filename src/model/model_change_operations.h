// Model changes of the CHGMODEL input that move nodes or reconnect
// elements: joining two members at their nearest ends, mirroring the model,
// bending a flat row of nodes onto an arc and scaling coordinates; and the
// componentwise closeness test they share. Failures store "*** ERROR IN
// <routine> ***" at error level through lpu and set ierr -1; the model keeps
// the changes made before.
#pragma once

#include <cstdint>

namespace zanto {

// true when every one of the n components of a and b differ by at most tol;
// true for n < 1.
bool ALLNEAR(const double* a, const double* b, int n, double tol);

// Connects element b to element a: ends 0 choose the nearest pair of end
// nodes (A1-B1, A1-B2, A2-B1, A2-B2, the first of equal distances), one end
// 0 the end of its element nearer to the other's given end node; b's chosen
// end node becomes a's. An end outside 0..2: failure.
void CHMDST(int a, int b, int enda, int endb, std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const double* tcoord, int lpu, int& ierr);

// Mirrors the model in the plane coordinate axis = x0: node coordinates
// become 2 x0 - c, elements of more than two nodes get their node order
// reversed, eccentricity entries (nine values, offsets first) change the
// sign of their component on the axis. An axis outside 1..3: failure.
void MIRCOO(int axis, double x0, double* tcoord, std::int32_t* mnpc, const std::int32_t* mpmnpc,
            double* ecc, int nel, int nnp, int necc, int lpu, int& ierr);

// Bends the nodes whose z lies within tol of z0 onto an arc of radius r
// touching the level z0 at y0: with t = (y - y0) / r, y := y0 + r sin t and
// z := z0 - (1 - cos t) r.
void CHMTOL(double r, double y0, double z0, double tol, int nnp, double* tcoord, int lpu,
            int& ierr);

// Scales node coordinates: one value and a code of up to three digits
// 1..3 scales each named direction by the value; several values (pairs of
// argument and factor, at most 999) and a negative code of two directions
// (12, 13, 23 in either order) scales them by the factor interpolated at the
// node's third coordinate. " Scaling dof : " and the direction go to the
// terminal for each direction scaled. A bad code or too many pairs:
// failure, nothing scaled.
void MOD_0048(int nvalues, int code, const double* values, int nnp, double* tcoord, int lpu,
              int& ierr);

}  // namespace zanto
