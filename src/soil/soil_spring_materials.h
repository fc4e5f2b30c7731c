// Spring materials of the soil springs of a pile: a nonlinear spring
// material whose degrees of freedom refer to copies of the soil layer's
// curves, scaled for the spring's pile diameter, tributary thickness,
// inclination and depth factors.
#pragma once

#include <cstdint>

namespace zanto {

// Makes the spring material of one soil spring as material nma + 1 (newmat,
// external ID id; nma counts up with every material made) and the scaled
// copies of its curves: py, tz, qz the internal numbers of the P-Y, T-Z and
// Q-Z curve materials (0 none; a negative tz with a Q-Z curve is the tip's
// T-Z curve, copied into word 4). c the length factor, t the tributary
// thickness, dref, f and lambda the soil's reference diameter, force factor
// and displacement factor, d and wall the pile diameter and wall thickness,
// depth the three depth factors (P-Y, T-Z, Q-Z). meltyp and melmat are not
// read. Status -1 when a curve is not a curve material.
void PILS04(int& nma, int& newmat, int id, double c, double t, double dref, double f,
            double lambda, double d, double wall, int py, int tz, int qz,
            const std::int32_t* meltyp, const std::int32_t* melmat, std::int32_t* mexmat,
            std::int32_t* matyp, const double* depth, int mxmapr, double* tmapa, int lpu,
            int& ierr);

// The middle level (top + bottom) / 2 of layer k of the soil column (mxsoil
// words; layer levels are relative to the mudline). Status -1, reported
// through the message store on lpu, when the column has no layer k.
double Pils18(int k, const double* column, int mxsoil, int lpu, int& ierr);

// Depth factors s[0..2] (P-Y, T-Z, Q-Z) of a spring at level from the pile
// option column option (nullptr: none): each of its three blocks of (level,
// factor) pairs interpolated, extended linearly beyond its ends; 1.0 for a
// block of fewer than two pairs, and all 1.0 for no option or a column whose
// word 1 is not above 10.
void soil_depth_factors(const double* option, double level, double* s);

// Damping of a spring at level from the damping option column: block 1 the
// lateral, block 2 the axial coefficient (0 for a block of fewer than two
// pairs), both times the thickness t when isdmpcof is 1. When the two blocks
// hold more than two pairs together the spring's four SPRDMP words become
// 1.0, axial, lateral, lateral; otherwise they are left alone.
void soil_spring_damping(const double* option, double level, double t, int isdmpcof,
                         double* sprdmp);

// The pile diameter d that the soil curves use at the level (global z) of
// the first node of element iel, from column isu of the soil-diameter
// profiles SOILSU (mxpldt words a column; isu 0: none). The profile's groups
// (top, bottom, diameter, unused) from word 3, levels relative to word 2, end
// at the first diameter below 1e-30; each group stands for the points
// (top - 0.001, diameter) and (bottom + 0.001, diameter), interpolated
// linearly. d is left alone when the level lies outside the profile. lpu and
// ierr (always 0) are kept for the caller's status chain.
void SOLDIA(int iel, int isu, const double* soilsu, int mxpldt, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, double& d, int lpu, int& ierr);

}  // namespace zanto
