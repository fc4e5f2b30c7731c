// Products and solves with a triangular skyline factor, and the operator of
// the shift-inverted Lanczos iteration on skyline matrices.
//
// A skyline factor U is upper triangular and stored like a skyline matrix
// (MSKY(i) the position of U(i,i), MSKY(1) = 1) so that the factorised
// matrix is U^T U. A diagonal factor is a vector of N reals (the square
// roots of a diagonal matrix). Blocks of vectors are N x M, leading
// dimension N.
#pragma once

#include <cstdint>

namespace zanto {

// Y = U X (ICODE 1 or 11) or Y = U^T X (ICODE 2 or 22) for the M columns of
// X; IFORM >= 1 skyline U, below 1 diagonal U. S is an N-word scratch that
// holds each product; with ICODE 11 or 22 and M = 1 the result stays in S and
// Y is not written. IERR 0; -1 N < 1, M < 1 or an illegal ICODE; -2
// inconsistent MSKY (messages on LPU when it is positive).
void TSKYMB(const double* u, const double* x, double* y, double* s, const std::int32_t* msky,
            std::int32_t n, std::int32_t m, std::int32_t iform, std::int32_t icode,
            std::int32_t lpu, std::int32_t& ierr);

// X = U^-1 X for M columns (back substitution). Nothing for N < 1.
void SKYBCK(const double* u, double* x, const std::int32_t* msky, std::int32_t n,
            std::int32_t m);

// X = U^-T X for M columns (forward substitution). Nothing for N < 1 or M < 1.
void SKYFWD(const double* u, double* x, const std::int32_t* msky, std::int32_t n,
            std::int32_t m);

// One application of a Lanczos operator to the vector X (N words); Y and Z
// are N-word vectors. A is factorised: KSA 2 as L D L^T (SKYSOL), KSA 3 as
// U_A^T U_A. B is factorised (KSB -1 skyline U_B, -2 the square roots of its
// diagonal) or as assembled (KSB 1 skyline, 2 diagonal). U below is U_B.
//   IFLAG 1  X = A^-1 U^T X          (KSB <= 0, KSA 2)
//         2  Y = A^-1 U^T X          (KSB <= 0, KSA 2)
//         3  X = U A^-1 U^T X        (KSB <= 0, KSA 2)
//         4  Y = U A^-1 U^T X        (KSB <= 0, KSA 2)
//         5  X = U_A^-T B U_A^-1 X   (KSB >= 0, KSA 3)
//         6  Y = U_A^-T B U_A^-1 X   (KSB >= 0, KSA 3; X kept, Z = U_A^-1 X)
// Any other IFLAG does nothing. IERR 0, -1 for an illegal combination, or
// the status of a routine called.
void SPSMM(double* a, const double* b, double* x, double* y, double* z,
           const std::int32_t* msky, std::int32_t n, std::int32_t ksa, std::int32_t ksb,
           std::int32_t iflag, std::int32_t lpu, std::int32_t& ierr);

}  // namespace zanto
