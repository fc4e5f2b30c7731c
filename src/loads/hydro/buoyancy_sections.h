// Sectional buoyancy of circular members: the submerged area of a circle,
// the buoyancy per length of a possibly inclined section, its average over
// the vertical extent an integration point stands for, and the point of
// application of a member's buoyancy.
#pragma once

namespace zanto {

// Area of a circle of diameter D submerged to depth h above its lowest
// point: 0 for D or h not positive, the full area for h >= D.
double SubArea_Circ(double D, double h);

// rho g times the submerged cross-section area at a section whose centre
// lies zc above the surface; T is the member's 3 x 3 transformation
// (column-major: entry 7 is the vertical component of the member axis).
// The area goes from the circle segment of a horizontal member to the full
// area of a vertical one as soon as its lowest point is wet.
double Buoy_AreaIncl(double zc, const double* T, double D, double rho, double g);

// Buoyancy per length at an integration point at height z relative to the
// surface, weighting the sections at z +- |dz| / 2 by their distance from
// the surface.
double Buoy_SecArea(double z, const double* T, double D, double rho, double g, double dz);

// The point of application: the mid-point of X1 (values 1-3) and X2 (4-6)
// unless at least two integration points and some of them below the
// surface (zsurf < 0); then the point c = n / (2 nip) of the way from the
// lower to the upper end, n the number of points below the surface.
void Buoy_Centre(const double* zsurf, int nip, const double* X, double* centre);

}  // namespace zanto
