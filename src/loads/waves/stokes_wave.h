// Stokes fifth-order wave (load type 2): the solution of a regular steep
// wave in the formulation of Skjelbreia and Hendrickson and its evaluation at
// a point. The solution works in feet and seconds (g = 32.185 ft/s^2) and
// takes and returns metres.
#pragma once

#include <string>

namespace zanto {

// Solves the wave of depth d (m), period T (s), amplitude a (m, half the
// height) and phase phi (rad). coef receives 24 reals:
//   1..5   n k (1/ft), k = 2 pi / L the final wave length
//   6..10  n omega = n c k (1/s)
//   11..15 elevation coefficients F1..F5 (ft)
//   16..20 potential coefficients G1..G5 (ft^2/s)
//   21     k' = 2 pi / L' of the last iteration (1/ft)
//   22     phase as a time lag phi T / 2 pi (s)
//   23     depth d (m)
//   24     wave length L (m)
// The wave length and the first-order parameter solve the height and the
// dispersion equations of the theory together (Newton's method from the
// linear wave of the depth). deep := 1 when d/L0 or d/L exceeds 1.18 (k d
// then held at 2 pi 1.18 in the coefficients). A wave steeper than
// H/L0 = 0.142 is refused with ierr = -1, a wave for which the theory has no
// solution (too high for its depth) with ierr = -2; coef is then unwritten
// and no message is written here (Stokes5_NoSolution gives the caller's
// line for -2).
void Stokes5_Coef(double d, double T, double a, double phi, int& deep, double* coef, int& ierr);

// The line naming a wave refused with ierr = -2: height, period and depth.
std::string Stokes5_NoSolution(double d, double T, double a);

// Elevation and kinematics at horizontal position x along the direction of
// propagation (m), height s above the seabed (m), time t (s). u, w, du, dw:
// horizontal and vertical velocity and local acceleration, the vertical ones
// positive DOWNWARDS; sub := depth + eta - s (positive below the surface);
// eta the elevation; wet := 1, or -1 with zero kinematics for a point above
// the surface. mode 1 elevation only, 2 velocities, 3 accelerations,
// 5 both; other modes the elevation only. A point more than 1.18 wave
// lengths below the still-water level (modes other than 1) gets no
// elevation and no kinematics.
void Stokes5_Eval(double& x, double& s, double t, double& u, double& w, double& du, double& dw,
                  double& sub, double& eta, int& wet, int deep, const double* coef, int mode);

}  // namespace zanto
