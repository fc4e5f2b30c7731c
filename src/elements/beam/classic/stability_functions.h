// Axial-force-dependent functions of the classic beam element.
//
// BCSTAB gives the six stability functions of one bending plane as
// functions of the ratio of the axial force to the plane's Euler load: s1
// to s4 multiply the plane's bending stiffness terms 12EI/L^3, 6EI/L^2,
// 4EI/L and 2EI/L; s5 and s6 multiply the fixed-end moments of a linearly
// varying load (near end L^2/20, far end L^2/30). All six are 1 without
// axial force.
//
// BCSHAP gives the coefficients of the analytic beam-column deflection
// shapes of the two bending planes and the matrices that map the nodal
// values to them (see large_displacement_kernels.h for their use).
//
// Conventions: axial force positive in compression. Element record R:
// R(1) length L, R(2) Euler load of the plane of the z displacements,
// R(3) Euler load of the plane of the y displacements, R(4) Young's
// modulus. Matrices are stored column by column.
#pragma once

namespace zanto {

// The stability functions of one plane for axial force P (compression
// positive) and Euler load PE; for |P/PE| <= E a second-order series in
// P/PE is used, above it the closed forms (trigonometric in compression,
// hyperbolic in tension; in strong tension, k = pi sqrt(-P/PE) above 300,
// with the hyperbolic functions divided out, so that a long tether keeps
// finite values).
void BCSTAB(double p, double pe, double e, double& s1, double& s2, double& s3, double& s4,
            double& s5, double& s6);

// Shape coefficients of the deflected element for axial force N.
// y plane: v(x) = A(1) cos kx + A(2) sin kx + A(3) x + const in compression
// (N >= 0), A(1) e^(kx) + A(2) e^(-kx) + A(3) x + const in tension, with x
// from 0 to 1 along the element and k = pi sqrt(N'/PE) (PE = R(3)); the z
// plane alike with B and PE = R(2). N' is compression_shape_force(N, PE)
// in compression and at least PE/100 in magnitude in tension.
// BY and BZ (3 x 4) map (v1, rz1, v2, rz2) and (w1, ry1, w2, ry2) to A and
// B; A := BY (D(2), D(6), D(8), D(12)), B := BZ (D(3), D(5), D(9), D(11)).
void BCSHAP(const double* r, double n, const double* d, double* a, double* b, double* by,
            double* bz);

// The axial force N' with which the compression shapes of a plane with
// Euler load PE are formed for the axial force N >= 0: N, at least the load
// level of the combined shape function times PE, and at least PE/100 as in
// tension. As k = pi sqrt(N'/PE) goes to zero the shape coefficients grow
// like 1/k^2 while the shape they describe stays the cubic one, and the
// kernels built on them lose every digit to cancellation; a load level of
// 0 would otherwise leave k as small as the axial force makes it.
double compression_shape_force(double n, double pe);

}  // namespace zanto
