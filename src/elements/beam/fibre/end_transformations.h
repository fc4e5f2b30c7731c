// The fibre beam's end forces and stiffness, computed in the current element
// frame at the beam ends, carried to the global axes and from eccentric beam
// ends to the nodes. Degrees of freedom: forces and moments of end 1, then of
// end 2; the frame T has the local axes as rows (stored column by column).
#pragma once

namespace zanto {

// F(12) in place: each 3-block becomes T^T times itself; then an eccentric
// end k (IECC(k) = 1) adds ECCk x (its forces) to its moments. IERR 0.
void TBEF3D(const int* iecc, int ipri, int lpu, const double* ecc1, const double* ecc2,
            const double* t, double* f, int& ierr);

// EK(12,12) in place, column by column: each 3 x 3 block B becomes T^T B T;
// the lower triangle is copied over the upper; then E^T EK E for the rigid
// links of the eccentric ends (rows, then columns, gain ECCk x the force
// rows and columns of their end). IERR 0.
void TBES3D(const int* iecc, int ipri, int lpu, const double* ecc1, const double* ecc2,
            const double* t, double* ek, int& ierr);

}  // namespace zanto
