// Local axes of a plane from points: the axes through three points and the
// plane system of a triangle.
//
// A transformation matrix T is 3 x 3, stored column by column; its rows are
// the unit vectors of the local axes in global components, so the local
// components of a global vector v are T * v. Points are three reals.
#pragma once

namespace zanto {

// T from three points: x from x1 towards x2, z in the plane of the three
// points, perpendicular to x and on the side of x3, y = z cross x (a
// right-handed system). ierr is set to 0 on entry. Points x1 and x2 that
// coincide, or a third point on the line through them, leave T unchanged,
// print "**** ERROR IN NODTRA ****" and "Division by zero  ; DIVID = " with
// the vanishing length on lpu and set ierr = -1. ipri 1 and above traces the
// call on lpu (entry and leaving lines; 2: the points; 3: T and ierr; 5: the
// intermediate vectors).
void NODTRA(const double* x1, const double* x2, const double* x3, double* t, int ipri, int lpu,
            int& ierr);

// The plane system of the triangle p(3,3) (corner k in column k): T with x
// along edge 1-2 and z along the normal (p2 - p1) x (p3 - p1); q(3,3) gets
// the corners in that system relative to corner 1, so corner 1 is (0, 0, 0),
// corner 2 is (L12, 0, 0) and corner 3 has z = 0 and y > 0. A triangle
// without area fails as NODTRA does (ierr = -1, T unchanged).
void TRITRA(const double* p, double* t, double* q, int lpu, int& ierr);

}  // namespace zanto
