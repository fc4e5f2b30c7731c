// Water kinematics at one point of a wave load case: surface elevation,
// dry flag, particle velocity and acceleration (current included) for the
// load types 1 (Airy), 2 (Stokes fifth order), 4 (stream function),
// 7 (stored irregular sea) and 8 (spectral sea), and the velocity and
// acceleration of one Airy component.
//
// W is the wave record store; `list` holds the 1-based positions in W of
// the load case's n records (records of a type above 1000 are skipped).
// P is the point (x, y, z). R is the caller's evaluation record (1-based
// words): in R1 the reach D (the point counts as wet up to D/2 above the
// surface), R7 gravity, R8, R42, R43 the kinematics factors of the x, y and
// z components; out R9 the dry flag, R10 the height above the instantaneous
// surface (-1.0e6 when not computed), R11 the surface elevation, R12 the
// period of the first record, R13..R15 velocity, R16..R18 acceleration.
// V (6 reals): the current at the point (1..3), by which the waves of
// types 1, 2, 4 and 7 drift, and the drift of the spectral sea (4..6).
// A failure writes "*** ERROR IN <name> ***" on lpu and lowers ierr by 1.
#pragma once

#include <cstdint>

namespace zanto {

void WaveKin01(double t, const double* W, const std::int32_t* list, int n, const double* P,
               double* R, const double* V, int lpu, int& ierr);
void WaveKin02(double t, const double* W, const std::int32_t* list, int n, const double* P,
               double* R, const double* V, int lpu, int& ierr);
void WaveKin04(double t, const double* W, const std::int32_t* list, int n, const double* P,
               double* R, const double* V, int lpu, int& ierr);
void WaveKin08(double t, const double* W, const std::int32_t* list, int n, const double* P,
               double* R, const double* V, int lpu, int& ierr);

// Load type 7 from the stored kinematics of the record W (one record, not
// the store): point k of the pointer array mp, time-window offset j. R10 on
// input is a switch: nearest integer 0 skips the elevation and the dry test.
void WaveKin07(double t, const double* W, int k, int j, const double* P, double* R,
               const double* V, const std::int32_t* mp, int lpu, int& ierr);

// Velocity vel(3) and acceleration acc(3) of one Airy component record Wc
// at the drifted point record pt = (x', y', z', g), with eta_tot the total
// elevation of the sea there. WaveKin01a keeps the kinematics of the level
// about which the component oscillates above that level; WaveKin01b
// measures down from the instantaneous surface with the depth stretched to
// it; LOA08A is WaveKin01a for the components of the spectral sea. A
// record whose type is not 1: the error line, "Illegal Load Type      : "
// with the type, ierr lowered by 1, outputs untouched.
void WaveKin01a(double t, const double* Wc, const double* pt, double* vel, double* acc,
                double eta_tot, double g, int lpu, int& ierr);
void WaveKin01b(double t, const double* Wc, const double* pt, double* vel, double* acc,
                double eta_tot, double g, int lpu, int& ierr);
void LOA08A(double t, const double* Wc, const double* pt, double* vel, double* acc,
            double eta_tot, double g, int lpu, int& ierr);

}  // namespace zanto
