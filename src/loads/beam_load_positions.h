// A distributed beam load given at positions along the beam turned into the
// equivalent load that varies linearly over the whole beam.
#pragma once

namespace zanto {

// L: beam length; x(1..n): positions from the first beam end; q: three
// components per position (q[3(k-1) + c-1]). Mode 1 (the only one):
// A (3 x 4, column-major) = the integrals over xi = 0..1 of the load times
// the cubic shape functions N1, N3, N2, N4; B (3 x 2) = the end intensities
// of the linear load with the same consistent end forces. A length not
// positive or a position outside -0.05 L .. 1.05 L fails (status lowered by
// one, A and B untouched).
void LDCONV(double L, int n, const double* x, const double* q, int mode, double* A, double* B,
            int lpu, int& ierr);

}  // namespace zanto
