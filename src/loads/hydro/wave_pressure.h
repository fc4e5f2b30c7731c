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
// Dynamic pressure of spectral seas (type 8) and total pressure of grid
// waves (type 9); their data routines are not part of this build: they
// report so and lower the status by 1.
double WavPres_Spec(double t, const double* W, const double* P, double rho, const double* c,
                    int lpu, int& ierr);
double WavPres09(double t, const double* W, const double* P, int lpu, int& ierr);

// Trilinear interpolation in a box cell = (x0, x1, y0, y1, z0, z1) of the
// eight corner values v in the order (-,-,-), (+,-,-), (+,+,-), (-,+,-),
// (-,-,+), (+,-,+), (+,+,+), (-,+,+) of (x, y, z). An axis whose two
// bounds coincide (a cell clamped at the grid's edge) is taken at its
// middle.
double Grid_Trilin(const double* point, const double* cell, const double* v);

}  // namespace zanto
