// Conversion of a beam line load that varies linearly between points along
// the beam into the end intensities of a load that varies linearly over the
// whole beam.
#pragma once

#include <cstdint>

namespace zanto {

// m points at positions pos(1..m) along a beam of length len carry the
// intensities q(3, m) (three components per point); the load is linear
// between them and zero outside. Mode 1: the returned end-1 and end-2
// intensities out(1..3), out(4..6) give the same consistent end forces with
// the cubic shape functions N1 = 1 - 3x^2 + 2x^3, N2 = 3x^2 - 2x^3: with
// I1, I2 the integrals of N1 q and N2 q over x = pos/len, the end values
// are (7 I1 - 3 I2)/2 and (7 I2 - 3 I1)/2. work is not used. A length not
// above 0, a position outside -0.05 len .. 1.05 len, fewer than two points
// or another mode: the error lines, ierr lowered by 1, out unchanged.
void LDCONV(double len, int m, const double* pos, const double* q, int mode, double* work,
            double* out, int lpu, int& ierr);

}  // namespace zanto
