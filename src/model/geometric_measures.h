// Geometric measures of points, lines, planes and sections: triangle areas
// and heights, relative positions along a segment, polygon areas, distances
// from planes, angles between lines and vectors, and the equivalent diameter
// of a tube or box section. Points are three reals (x, y, z).
#pragma once

namespace zanto {

// The area of a triangle with the side lengths s1, s2, s3 (Heron's formula
// on the magnitude, so a degenerate triangle gives a small positive value).
double HERONA(double s1, double s2, double s3);

// The distance of p3 from the line through p1 and p2; 0 when the product of
// the three side lengths is below 1e-30.
double TRIHGT(const double* p1, const double* p2, const double* p3);

// The position of p along p1 -> p2 as a fraction of its length (0 at p1, 1
// at p2); 1000 for a segment shorter than 1e-30; -9.99e30 with "*** ERROR
// IN GTXHIT ***" on the terminal when the segment axes cannot be formed.
double GTXHIT(const double* p1, const double* p2, const double* p);

// The area of the plane, convex polygon p(3, n), fanned from its first
// point; 0 for n < 3.
double POLARE(int n, const double* p);

// The signed distance of p from the local x-y plane of T through x0 (the
// local z of p - x0). A failing turn: "*** ERROR IN PLDIST ***" on lpu,
// ierr = -1.
double PLDIST(const double* p, const double* x0, const double* t, int lpu, int& ierr);

// The signed distance of p from the plane through p1, p2, p3, positive on
// the side of (p2 - p1) x (p3 - p1). Points that span no plane: "*** ERROR
// IN P3DIST ***" on lpu, ierr = -1 (the value is then 0).
double P3DIST(const double* p1, const double* p2, const double* p3, const double* p, int lpu,
              int& ierr);

// The angle (radians, 0..pi) between the lines p1 -> p2 and p3 -> p4. A
// zero line lowers nerr by 1 and returns the product of the lengths; a
// cosine beyond 1.0001 in magnitude lowers nerr and returns the cosine; one
// just beyond 1 is pulled back by the factor 0.9999.
double LINANG(const double* p1, const double* p2, const double* p3, const double* p4, int& nerr);

// The angle between the vectors a and b, as LINANG.
double VECANG(const double* a, const double* b, int& nerr);

// The equivalent diameter of section record geo: kind 1 (tube) the
// diameter of the cylinder of the cone's volume (values 2 and 6), kind 3
// (box) the diameter of the circle of the mean area (values 1 * 5 and
// 10 * 11); 0 for any other kind.
double EQVDIA(const double* geo, int kind);

}  // namespace zanto
