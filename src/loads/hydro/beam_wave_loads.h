// Wave and current force per unit length at one integration point of a beam
// element, one driver per wave load type.
//
// Common arguments of LOAD01, LOAD02, LOAD04, LOAD09, Load11 and Load12:
//   t        time
//   W        the wave data array; list(1..n) the 1-based positions in W of
//            the wave records acting together (the first also gives the
//            still-water level, word 6, and the depth, word 7); records of a
//            type above 1000 (currents) are skipped by every sum
//   point    (x, y, z) of the integration point
//   vs, as   structure velocity and acceleration at the point (global)
//   H        hydrodynamic record of the element (1-based words): 1 D, 2 Cd,
//            3 Cm, 6 rho, 7 g, 8/42/43 factors on the x/y/z wave
//            components, 29 inertia option, 30 coefficient-curve switch,
//            31 MacCamy-Fuchs switch, 32 surface-entry switch, 33 axial
//            friction coefficient, 36 factor switch, 39-41 preset surface,
//            51 on the coefficient curves, 1001-1006 the six kinematics
//            factors; written: 9 dry flag, 10 z minus the surface level
//            (-1e6 until computed), 11 surface elevation, 12 period of the
//            first record, 13-15 water velocity and 16-18 acceleration in
//            element axes
//   T        element transformation (3 x 3, column-major, global to local)
//   c        current vector: 1-3 the current at the point, 4-6 the surface
//            current that carries the wave field (waves are taken at
//            (x - c4 t, y - c5 t, z - c6 t))
//   F        out: the force per unit length (global), 0 when no load
// A failure writes "*** ERROR IN <driver> ***" after the called routine's
// own lines and lowers the status by 1; F is then not to be used. A point
// at or below the sea floor and a dry section are no failures.
#pragma once

#include <cstdint>

namespace zanto {

// Airy waves (load type 1, variants 1.0 fixed profile and 1.1 stretched).
void LOAD01(double t, const double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr);
// Stokes fifth-order waves (load type 2).
void LOAD02(double t, const double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr);
// Stream-function waves (load type 4).
void LOAD04(double t, const double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr);

}  // namespace zanto
