// Force per unit length of the water on a beam member at one point: the
// Morison force and its added terms (coefficient curves and lift, axial
// friction, surface entry, surface proximity in current).
//
// W: the water velocity (current included) and acceleration in element
// axes (6 reals); vs, as: the structure velocity and acceleration, global;
// T: the element's 3 x 3 transformation, column-major, global to local
// (T(1,3), the vertical component of the member axis, is T[6]); F: force per
// unit length, global. A failing transformation stores
// "*** ERROR IN <name> ***" through the message store on the print unit and
// sets the status to -1.
#pragma once

namespace zanto {

// F := the Morison force per unit length (drag on the relative normal
// velocity, inertia on the normal accelerations; no axial part). Options 1
// to 4 put Cm - 1 on the water acceleration, others Cm; the structure
// acceleration always carries Cm - 1; negative coefficients count as 0.
// t is not used.
void LOA_1003(double t, const double* W, const double* vs, const double* as, int option, double D,
              double Cd, double Cm, double rho, const double* T, double* F, int lpu, int& ierr);

// Q(1..4) := the element's coefficient curves at the flow angle of the
// relative velocity ug - vs in the cross-section plane, Q(5) := that angle
// (degrees); slopes(1..4) their slopes.
void LOA_1008(const double* ug, const double* vs, const double* T, const double* curves,
              double* Q, double* slopes, int lpu, int& ierr);

// F += the lift force of coefficient CL at flow angle alpha (degrees),
// scaled by the wetted share of the perimeter at depth s.
void LOA_1021(double t, const double* W, const double* vs, double alpha, double D, double CL,
              double rho, double s, const double* T, double* F, int lpu, int& ierr);

// F += the axial friction Cf rho Pw |du| du along the member, Pw the wetted
// perimeter at depth s, du the relative axial velocity.
void LOA_1013(double t, const double* W, const double* vs, double D, double Cf, double rho,
              double s, const double* T, double* F, int lpu, int& ierr);

// Surface-entry force of a member within about 17.5 degrees of horizontal
// and less than half submerged (fraction frac): a drag with the entry
// coefficient of the fraction takes the place of the vertical drag of F
// when it is upward. Fi is the inertia part of F (global, scaled by the
// fraction like F): the wetted part of the member keeps it, so the vertical
// component becomes Fi_z plus the entry force.
void Slam_Force(double frac, const double* W, const double* vs, double D, double rho,
                const double* T, const double* Fi, double* F, int lpu, int& ierr);

// F_z -= the downward force on a member close to the surface (depth s below
// 2 D) in the current c (6 reals, the first three used), ramped over s;
// only for a member within about 17.5 degrees of horizontal (|T(1,3)| <
// 0.3): a steeper one crosses the surface and takes none.
void LOA_1004(double s, const double* c, const double* vs, double D, double rho, const double* T,
              double* F, double Cd, int lpu, int& ierr);

}  // namespace zanto
