// Skyline (profile) solver of symmetric systems and the skyline product.
//
// Storage: SM holds the upper triangle of the symmetric matrix column by
// column, each column from its first non-zero row down to its diagonal.
// MSKY(j) (1-based) is the position in SM of the diagonal of column j, so
// column j has height MSKY(j) - MSKY(j-1) (MSKY(0) taken as 0) and row i of
// column j lies at SM(MSKY(j) - (j - i)). Right-hand sides and vectors are
// consecutive columns of NEQ (or M) reals.
#pragma once

#include <cstdint>

namespace zanto {

// LDL-transposed (Crout) factorisation, forward reduction and back
// substitution of the skyline system, in place.
//   IFLAG 1 factorise; 2 factorise and reduce; 3 factorise, reduce and
//         back-substitute; 4 reduce and back-substitute; 5 reduce;
//         6 back-substitute.
//   NEQ1  the number of equations eliminated (NEQ1 = NEQ for an ordinary
//         solution). NEQ1 < NEQ condenses the system onto its last
//         NEQ - NEQ1 equations: the trailing block of SM then holds the
//         condensed matrix and B(NEQ1+1..NEQ) the condensed loads; IFLAG 6
//         with the trailing solution put back in B recovers B(1..NEQ1).
//   EPS   stability tolerance: an eliminated pivot smaller in magnitude than
//         EPS times the unreduced diagonal fails.
//   LPU   print unit; messages are written when it is 0 or positive.
//   KOUNT after a successful factorisation the number of negative pivots
//         among all NEQ equations; after a status of -2, -3 or -4 the
//         failing equation; otherwise unchanged.
//   IERR  0 success; -1 illegal parameters, -2 inconsistent MSKY, -3 zero
//         pivot, -4 failed stability test.
void SKYSOL(double* sm, double* b, const std::int32_t* msky, double eps, std::int32_t neq,
            std::int32_t neq1, std::int32_t nrhs, std::int32_t lpu, std::int32_t iflag,
            std::int32_t& kount, std::int32_t& ierr);

// For each of the N vectors of X (M reals each, consecutive): W = A x, then
// IFLAG 1 Y = W, -1 Y = -W, 2 Y = Y + W, -2 Y = Y - W; 88 (only with N = 1)
// leaves the product in W and does not touch Y. KSA 1 or more (and M > 1):
// A is the skyline matrix SM with MSKY; KSA below 1 or M = 1: A is the
// diagonal matrix SM(1..M). W is a work vector of M reals and must not
// share storage with X.
//   LPU   print unit; messages are written when it is positive.
//   IERR  0 success; -1 illegal M, N or IFLAG; -2 inconsistent MSKY.
void PRESKY(const double* sm, const double* x, double* y, double* w, const std::int32_t* msky,
            std::int32_t m, std::int32_t n, std::int32_t ksa, std::int32_t iflag,
            std::int32_t lpu, std::int32_t& ierr);

}  // namespace zanto
