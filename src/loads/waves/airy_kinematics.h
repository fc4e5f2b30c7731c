// Linear (Airy) wave kinematics at a point and the small wave routines the
// wave theories share: the explicit wave-number approximation, the
// MacCamy-Fuchs diffraction factor and the amplitude factor along the
// direction of propagation.
//
// Wave record (1-based words): 1 load type, 2 amplitude A, 3 period T,
// 4 direction in degrees from global x, 5 phase (rad), 6 still-water level,
// 7 depth d, 8 the number n of amplitude-curve points, then the n pairs
// (position, factor). Point record: (x, y, z, g). M (3 x 3, column-major)
// turns both outputs: output = M times the global vector.
#pragma once

namespace zanto {

// Velocity and acceleration of the load-type-1 record at the point, the
// depth profile fixed to the still-water level and held constant above it.
// eta is the total surface elevation at the point (all records together);
// a point at or above it gets zero kinematics. A record of another type:
// "*** ERROR IN LOA01A ***" and "Illegal Load Type      : ", status lowered
// by 1, outputs unwritten.
void LOA01A(double t, const double* record, const double* point, const double* M, double* vel,
            double* acc, double eta, double g, int lpu, int& ierr);
// The same with the profile stretched over the instantaneous water column:
// the surface maps to the still-water level and the sea floor to -d.
void LOA01B(double t, const double* record, const double* point, const double* M, double* vel,
            double* acc, double eta, double g, int lpu, int& ierr);
// The acceleration of LOA01A with the MacCamy-Fuchs correction for a member
// of diameter D.
void Loa01a_McCamy(double t, const double* record, const double* point, const double* M,
                   double D, double* acc, double eta, double g, int lpu, int& ierr);

// The wave number (1/m) of a wave component at angular frequency omega in
// depth d (g = 9.81): omega^2 / 9.81 when d is at least half the
// deep-water wave length, else the root of the dispersion relation
// omega^2 = g k tanh(k d). (The straight line in 1/omega that once stood
// for the root was up to a few per cent off it in intermediate depths, and
// the kinematics of every component with it.)
double WavNum_Apx(double omega, double d);

// MacCamy-Fuchs inertia factor (at most 1) and phase shift (rad) of a
// member of diameter D in a wave of length L; d is not used. A status
// already negative on entry is passed on with a blank stored line.
void McCamy_Coef(double L, double d, double D, double& factor, double& shift, int lpu, int& ierr);

// The amplitude factor at position xp along the wave direction and time t:
// 1 when the curve (curve[0] = n, then n pairs) has at most one point, else
// the curve interpolated at xp - 1.56 T t (it travels with the waves).
double WavAmp_Fac(double t, double T, double xp, const double* curve);

}  // namespace zanto
