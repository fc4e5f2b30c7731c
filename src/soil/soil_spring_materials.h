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

}  // namespace zanto
