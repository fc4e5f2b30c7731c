// The integration stations of a fibre beam along its axis and, at each
// station, the derivatives of the shape functions that the section core
// combines with the element length into its strain-displacement rows.
#pragma once

namespace zanto {

// Builds the station table of n = |NIS| stations (22 n reals): first the n
// pairs (xi, w) in increasing xi, xi the position as a fraction of the
// element length and w the weight on the interval -1 to 1 (the weights sum
// to 2); then per station the 20 values k1 .. k20:
//   k1, k2    -1, 1                        axial strain
//   k3, k4    -1, 1                        rate of twist
//   k5 .. k8  H1' .. H4'                   first bending plane
//   k9 .. k12 H1'' .. H4''                 first bending plane
//   k13 .. k16, k17 .. k20                 the same for the second bending
//                                          plane, rotation terms negated
// of the cubic Hermite functions H1 = 1 - 3 xi^2 + 2 xi^3,
// H2 = xi - 2 xi^2 + xi^3, H3 = 3 xi^2 - 2 xi^3, H4 = xi^3 - xi^2.
//
// NIS > 0 takes the n-point Gauss rule (stations inside the element),
// NIS < 0 the n-point end-point (Gauss-Lobatto) rule, and NIS becomes n.
// The end-point rule of two stations puts them at the two ends with weights
// 1 and 1. NIS = 0 leaves an empty table. More than eight stations, and the
// end-point rule of one station, fail: IERR -1 and the error lines whatever
// the print level, NIS and the table unchanged. IERR is 0 otherwise.
// Traces on LPU: print level 3 the entering line, 4 the input and leaving
// lines, 5 the table titled "POLINT" and IERR.
void BINPOL(int ipri, int lpu, int& nis, double* table, int& ierr);

}  // namespace zanto
