// Small joint utilities: the polar angle of a point on the chord section,
// the comparison of two such angles across the 2 pi wrap, and the second
// moment of area of a tube.
#pragma once

namespace zanto {

// Polar angle of (x, y) in radians, in [0, 2 pi); -9.9999e23 (single
// precision) for the origin, which has no angle.
double Ang_Polar(double x, double y);

// True when the angles a and b (radians, in [0, 2 pi)) differ by at most
// tol, measured across the wrap at 2 pi; false when either is negative.
bool Ang_Within(double a, double b, double tol);

// Second moment of area of a tube of outer diameter d and inner diameter
// di; 0 when d <= di.
double Tube_Inertia(double d, double di);

}  // namespace zanto
