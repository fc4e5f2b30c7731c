// Partly filled cylinders: the height of the free surface of an internal
// fluid that fills a given fraction of a cylinder's volume, for vertical,
// horizontal and inclined cylinders, and the internal fluid pressure it
// puts on the nodes of a member surface.
//
// D outer diameter, L length, theta the inclination from the horizontal
// (radians), f the fill ratio of the volume. Levels are heights above the
// cylinder's lowest point.
#pragma once

namespace zanto {

// Adds the internal fluid pressure sign ((D - 2t) / D)^2 rho g (level - z)
// to every node below the fluid level of fill ratio f (nothing for
// f < 1e-6); X the two ends (six reals), nnode nodes at xyz (3 per node),
// p one pressure per node. A failing level search: ierr -1.
void Cyl_FluidPres(const double* X, double D, double t, double f, double rho, double g,
                   int nnode, const double* xyz, double* p, double sign, int lpu, int& ierr);

// The fluid level of fill ratio f (clamped to 0..1): f L for a vertical
// cylinder, Cyl_FillHor for a horizontal one, otherwise Cyl_FillShort when
// D / tan(theta) <= L, else Cyl_FillLong. Failure: ierr -1.
double Cyl_FillLevel(double D, double L, double theta, double f, int lpu, int& ierr);

// Horizontal cylinder: the level whose circular segment holds f.
double Cyl_FillHor(double D, double f, int lpu, int& ierr);
// Inclined, the surface meeting the lower end cap and the top of the
// side, or both caps (short: D / tan(theta) <= L; long otherwise).
double Cyl_FillShort(double D, double L, double theta, double f, int lpu, int& ierr);
double Cyl_FillLong(double D, double L, double theta, double f, int lpu, int& ierr);
// Regimes of the short cylinder: a wedge at the lower end, the surface
// crossing the whole length, an empty wedge at the top (E = D / (2 L tan
// theta)).
double Cyl_WedgeLow(double D, double L, double theta, double f, int lpu, int& ierr);
double Cyl_FillMid(double D, double L, double theta, double f, int lpu, int& ierr);
double Cyl_WedgeTop(double D, double L, double theta, double f, int lpu, int& ierr);
// Regimes of the long cylinder by the target volume Vt: a wedge along part
// of the length, the surface cutting both end caps, an empty wedge at the
// top.
double Cyl_Fill02a(double D, double L, double theta, double Vt, int lpu, int& ierr);
double Cyl_Fill02b(double D, double L, double theta, double Vt, int lpu, int& ierr);
double Cyl_Fill02c(double D, double L, double theta, double Vt, int lpu, int& ierr);

// Area of a circle of diameter 1 filled to height h (0 for h <= 0, the
// whole 0.7853975 for h >= 1).
double Seg_AreaUnit(double h);

// Volume of a cylinder of diameter D over the length len whose fill height
// varies linearly between h1 and h2, by the trapezoid rule over np - 1
// intervals (99 when np < 1).
double Cyl_SliceVol(double h1, double h2, double len, double D, int np, int lpu, int& ierr);

}  // namespace zanto
