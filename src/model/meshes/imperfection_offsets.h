// Imperfection offsets of a member: the offset of the member's imperfection
// shape at a relative position along it, in member axes and added to a point
// in global axes.
#pragma once

namespace zanto {

// The offset (3 reals, member axes: axial, local y, local z) of the shape
// at relative position s of a member of length len with relative amplitude
// a and direction angle (degrees). Lateral offset w by shape code: 0
// a len sin(pi s); 1 a len (sin(pi s) - sin(2 pi s)); 2 a len (sin(pi s) +
// sin(2 pi s)); 10 a circular arc of radius a (at least 0.501 len); 11 the
// same arc with its points at equal angles, which also shifts them
// axially; any other code no offset. With theta = (angle - 180 deg) the
// offset is (axial shift, -w sin(theta), w cos(theta)): 180 degrees moves the
// point along local +z, 90 along local +y, 0 along local -z. pi is taken as
// 3.14159 and 2 pi as 6.28318.
void ImpShape(int shape, double angle, double a, double len, double s, double* offset);

// point += T^T * ImpShape(...), the offset turned from the member axes T (3
// x 3, column by column, rows the local axes) to global ones. A failing turn:
// "*** ERROR IN IMPCOO ***" on lpu, ierr = -1, the point unchanged.
void IMPCOO(int shape, double angle, double a, double len, double s, double* point,
            const double* t, int lpu, int& ierr);

}  // namespace zanto
