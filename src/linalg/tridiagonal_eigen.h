// Eigenvalues (and eigenvectors) of a symmetric tridiagonal matrix by the
// implicit QL iteration with shifts.
//
// D(N) is the diagonal and E(N) the off-diagonal with E(1) ignored and E(i)
// coupling rows i-1 and i. Both are overwritten: D by the eigenvalues (in no
// particular order), E by intermediate values.
#pragma once

#include <cstdint>

namespace zanto {

// Eigenvalues into D. IERR 0, or -l when eigenvalue l did not converge in 30
// iterations (message on LPU when it is positive).
void QLS3D(double* d, double* e, std::int32_t n, std::int32_t lpu, std::int32_t& ierr);

// As QLS3D, and the orthonormal eigenvectors into the N x N array Z (column
// j belongs to D(j)).
void QLS3DV(double* d, double* e, double* z, std::int32_t n, std::int32_t lpu,
            std::int32_t& ierr);

}  // namespace zanto
