// Water pressure at a point under a wave load case: the hydrostatic part
// below the still-water level plus a dynamic part by the record's load type,
// and the purely hydrostatic pressure measured from the instantaneous
// surface; the trilinear interpolation in a cell of a pressure grid.
//
// Wave record W (1-based words): 1 load type, 2 amplitude, 3 period T,
// 4 direction in degrees, 5 phase, 6 still-water level d0, 7 depth d, from
// 8 the amplitude curve. Point P: (x, y, z, any). Hydrodynamic record H:
// word 3 inertia coefficient Cm, word 6 water density rho. Current record c
// (six reals, may be null for none): the pressure field is advected by
// words 1 to 3, the point taken at P - t c. Pressures use g = 9.81.
#pragma once

namespace zanto {

// The pressure at the point (0 or positive): 0 at and above the
// instantaneous surface; (d0 - z) rho g plus the dynamic part of load types
// 1, 2, 4 (linear) and 7 (exponential), the dynamic part scaled by Cm when
// Cm > 1; load types 5, 6 and others without a pressure give 0. A failing
// load-type routine writes "*** ERROR IN WavPres ***", lowers the status by
// 1 and the result is 0.
double WavPres(double t, const double* W, const double* P, const double* H, const double* c,
               int lpu, int& ierr);

// (d0 + eta - z) rho g below the instantaneous surface, else 0.
double WavPres_Hydro(double t, const double* W, const double* P, const double* H,
                     const double* c, int lpu, int& ierr);

// Dynamic pressure of the linear wave, in shallow (d/L0 < 0.05), intermediate
// (0.05 to 0.5 inclusive) and deep water; 0 at and above the surface.
double WavPres_Airy(double t, const double* W, const double* P, double rho, const double* c,
                    int lpu, int& ierr);
// Dynamic pressure of load type 7: rho g (h - z) exp(k0 (z - h)), h the
// instantaneous surface and k0 the deep-water wave number.
double WavPres_Irr(double t, const double* W, const double* P, double rho, const double* c,
                   int lpu, int& ierr);
// Dynamic pressure of spectral seas (type 8): the amplitude factor times
// the sum of the components (4 words each from word o + 10, o the record's
// special-data word: amplitude, angular frequency, phase, direction),
// advected by words 4 to 6 of the current record. Total pressure of grid
// waves (type 9) interpolated in the record's pressure grid: 0 at or below
// the seabed, at or above the surface, outside the grid or for a grid
// without pressures; another load type writes "*** ERROR IN WavPres09 ***"
// and "Illegal Load Type      :". Failures lower the status by 1.
double WavPres_Spec(double t, const double* W, const double* P, double rho, const double* c,
                    int lpu, int& ierr);
double WavPres09(double t, const double* W, const double* P, int lpu, int& ierr);

// One component of a spectral sea: amplitude A, angular frequency omega,
// direction and phase (radians), at the advected point P' (x, y, z) under
// the total elevation eta above the still-water level d0, depth d: below the
// instantaneous surface rho g A sin(omega t - phase - k s) exp(k (z - S)),
// above it the hydrostatic head up to the surface without this component.
double WavPres_SpecComp(double t, const double* P, double d0, double d, double A, double omega,
                        double direction, double phase, double eta, double rho, int lpu,
                        int& ierr);

// Pressure from a grid table (one value per grid node and time step, x
// index fastest, then y, z and time) at a point located by the grid
// locator: mode 0 the node `node` at the two time steps i1, i2; mode 1 the
// cell of axis indices (i, j, k) (0 and the last index clamp to the edge),
// corners the cell's 8 corners (8 x 3, grid axes), local the point in grid
// axes. Time fraction r: r value(i2) + (1 - r) value(i1).
double GridPres_Interp(int mode, const double* table, int nx, int ny, int nz, int node, int i,
                       int j, int k, int i1, int i2, double r, const double* corners,
                       const double* local);
double GridPres_Cell(const double* table, int nx, int ny, int nz, int i, int j, int k, int i1,
                     int i2, double r, const double* corners, const double* local);

// Pressure-head points (element data kind 2001). Record D: word 1 2001,
// word 2 the option (1), word 3 n; words 4 .. 3 + 3n n triples (node a,
// node b, capture radius); words 3n + 4 .. 7n + 3 n records (x, y, z,
// head); word 7n + 4 the still-water level at filling. A wrong kind or
// option: "*** ERROR IN LOA_130x  ***" into the message store, ierr -1.
//
// LOA_1300 fills the records at time t: the mid-point of each node pair
// (xyz node coordinates, 3 per node) and its dynamic pressure head, the
// pressure of density 1025 over 10055.25 less the still-water depth.
void LOA_1300(double t, const double* W, double* D, const double* xyz, int lpu, int& ierr);
// The first point whose horizontal distance from P is within its capture
// radius, 0 when none.
int LOA_1302(const double* P, const double* D, int lpu, int& ierr);
// The stored head of point j.
double LOA_1303(int j, const double* D, int lpu, int& ierr);
// Index and head of the point capturing P (0 and 0 when none).
void LOA_1304(const double* P, const double* D, int& index, double& head, int lpu, int& ierr);
// Index of the point capturing P and the pressure (head + d0 - z) 1025
// 9.81 when positive, else 0 (0 and 0 when no point captures P).
void LOA_1305(const double* P, const double* D, double d0, int& index, double& pressure, int lpu,
              int& ierr);

// Trilinear interpolation in a box cell = (x0, x1, y0, y1, z0, z1) of the
// eight corner values v in the order (-,-,-), (+,-,-), (+,+,-), (-,+,-),
// (-,-,+), (+,-,+), (+,+,+), (-,+,+) of (x, y, z). An axis whose two
// bounds coincide (a cell clamped at the grid's edge) is taken at its
// middle.
double Grid_Trilin(const double* point, const double* cell, const double* v);

}  // namespace zanto
