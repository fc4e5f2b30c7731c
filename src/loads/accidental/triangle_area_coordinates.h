// Area coordinates of a point in a triangle given in its own plane axes.
#pragma once

namespace zanto {

// Corner 1 at the origin, corner 2 = (x2, 0) on the local x axis, corner 3 =
// (x3, y3); each corner and the point give at least their x and y. The point
// lies inside (inside = 1) when all three area coordinates exceed -1e-12,
// and coords then receives them in the order (a3, a2, a1) of corners 3, 2, 1.
// A point below the x axis by more than 1e-6 is outside at once; when the
// point is outside (inside = 0) coords is left untouched. A point on an edge
// counts as inside.
void Tri_AreaCoo(const double* c1, const double* c2, const double* c3, const double* p,
                 int& inside, double* coords);

}  // namespace zanto
