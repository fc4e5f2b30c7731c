// Wave and current force per unit length at one integration point of a beam
// element, one driver per wave load type.
//
// Common arguments of LOAD01, LOAD02, LOAD04, LOAD09, Load11 and Load12
// (LOAD07, LOAD08 take one wave record instead of W and the list):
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

// Grid wave files, text (load type 9) and binary (load type 12): the grid
// record is the first record of W (its outside flag is written). The
// elevation and kinematics of the listed Airy, Stokes and stream-function
// records (the last one winning, not a sum) are replaced by the grid's own
// where it has them; no point shift, no surface-entry term.
void LOAD09(double t, double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr);
void Load12(double t, double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr);
// Visualisation-grid wave (load type 11): the member counts as wet
// everywhere (words 9 to 11 are not computed); the grid record is the first
// record of W; a grid water fraction below 0.49 gives no load. Only the
// factor of word 8 applies, to all three components.
void Load11(double t, const double* W, const std::int32_t* list, int n, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, int lpu, int& ierr);

// Irregular sea from stored kinematics (load type 7), one record. On entry
// word 10 of H is the elevation switch: 1 takes the surface of the record
// (dry test, submerged fraction), 0 takes the still-water level and the
// whole section as wet. The kinematics of stored point pointers(iel) + ip - 1
// apply; an element whose range in pointers (entries iel and iel + 1) is
// empty gets no load. Only the Morison force, no added terms.
void LOAD07(double t, const double* record, int iel, int ip, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, const std::int32_t* pointers, int lpu, int& ierr);
// Spectral sea (load type 8), one record; the point is taken relative to the
// reference point of words 37 and 38 and carried by the surface current.
// Word 35 = 1 adds the second-order terms (the record must hold their
// tables); the preset surface of words 39 to 41 applies as for LOAD01.
void LOAD08(double t, const double* record, const double* point, const double* vs,
            const double* as, double* H, const double* T, const double* c, double* F, int lpu,
            int& ierr);
// Pressure data set (load type 6), once per element: hands the element to the
// data-set loads when W starts with a record of type 6; any other type, or a
// failure there, gives "*** ERROR IN LOAD06 ***".
void LOAD06(double t, double* W, double* rinc, double* rtot, int iel, const double* coords,
            const std::int32_t* MNPC, const std::int32_t* MPMNPC, const double* unused,
            double* mean, int lpu, int& ierr);

}  // namespace zanto
