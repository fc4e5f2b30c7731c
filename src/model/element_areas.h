// Areas of the faces of three- and four-node elements from their corner
// points (three reals each).
#pragma once

namespace zanto {

// Area of the quadrilateral p1 p2 p3 p4, taken as the triangles p1 p2 p3 and
// p3 p4 p1 (meant for plane, convex faces).
double QUADAR(const double* p1, const double* p2, const double* p3, const double* p4);

// Area of the triangle p1 p2 p3.
double TRIAAR(const double* p1, const double* p2, const double* p3);

}  // namespace zanto
