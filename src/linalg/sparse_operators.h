// Products with a stored triangular factor of the sparse solver (SPRTMM)
// and the operator products of the Lanczos eigenvalue solver built from
// the factorisations, substitutions and the symmetric product (SPRSMM).
#pragma once

#include <cstdint>

#include "linalg/sparse_assembly.h"

namespace zanto {

// W, and unless IFLAG is 11 or 22 Y(1..NEQ, k), from the factor L held in
// A (the factor-storage part of SM, i.e. SM(NEQ+1) on, when KSA >= 1; a
// diagonal of NEQ values A(1..NEQ) when KSA < 1) and X(M,N), column by
// column. IFLAG 1: Y = L^T X; 2: Y = L X; 11 and 22 (N = 1 only): the same
// products left in W, Y untouched. The diagonal of each trapezoid column
// is L's own diagonal. W: NEQ reals of work. Rows NEQ+1..M of Y are not
// touched. IERR: 0; -1 status word negative; -2 bad IFLAG/N; -3 M < NEQ;
// on a failure the status word becomes -10 and Y is untouched. The status
// word is left alone on success. X may be the same array as Y.
void SPRTMM(const double* a, const double* x, double* y, double* w, std::int32_t* mspar,
            const std::int32_t* mtrees, const std::int32_t* msifa, std::int32_t m,
            std::int32_t n, std::int32_t ksa, std::int32_t iflag, std::int32_t lpu,
            std::int32_t& ierr);

// One operator product on the vector X (M rows, M >= NEQ), with SM the
// factor of A and BA the array of B:
//   IFLAG 1: X = A^-1 L_B X                  (KSA = 2, KSB <= 0)
//         2: Y = A^-1 L_B X, X kept           (KSA = 2, KSB <= 0)
//         3: X = L_B^T A^-1 L_B X             (KSA = 2, KSB <= 0)
//         4: Y = L_B^T A^-1 L_B X, X kept     (KSA = 2, KSB <= 0)
//         5: X = L^-1 B L^-T X                (KSA = 3, KSB >= 0)
//         6: Y = L^-1 B L^-T X, X kept        (KSA = 3, KSB >= 0)
// KSA 2: SM holds the L D L^T factor of SPRFC1; 3: the Cholesky factor L
// of SPRFC2. L_B is the triangular factor held for B. |KSB| = 2: B is
// diagonal, its NEQ values at BA(1..NEQ); otherwise BA holds M values
// followed by B (or its factor) in the factor-storage layout. X, Y and W
// serve in turn as operand, result and real work (W at least NEQ reals);
// IWORK as for SPRFS1. Any other IFLAG does nothing (IERR 0). IERR -1 for
// an option whose KSA/KSB requirement fails (printed on a positive LPU);
// a failing step stops the sequence with that step's IERR and a trace line.
void SPRSMM(const double* sm, const double* ba, double* x, double* y, double* w,
            std::int32_t* mspar, const std::int32_t* mtrees, const std::int32_t* msifa,
            std::int32_t* iwork, std::int32_t m, std::int32_t ksa, std::int32_t ksb,
            std::int32_t iflag, std::int32_t lpu, std::int32_t& ierr);

// SPRSMM's IFLAG 5 (IN_PLACE: X = L^-1 B L^-T X) or 6 (Y = L^-1 B L^-T X,
// X kept) with KSA = 3 and B stored like A, its product taken from the
// nonzero entries BNZ that spr_gather_nonzeros kept of it: the same result
// to the bit, messages and status as SPRSMM's.
void spr_cholesky_operator(const double* sm, const SprNonzeros& bnz, double* x, double* y,
                           double* w, std::int32_t* mspar, const std::int32_t* mtrees,
                           const std::int32_t* msifa, std::int32_t* iwork, std::int32_t m,
                           bool in_place, std::int32_t lpu, std::int32_t& ierr);

}  // namespace zanto
