// Kernels of the truncated Lanczos eigensolvers: the skyline Cholesky
// factorisation and shift, orthogonalisation of a vector against earlier
// Lanczos vectors, the relative change of eigenvalue approximations and
// the block product of Lanczos vectors with a small matrix.
//
// Skyline storage as the skyline solver's (MSKY(i) the position of the
// diagonal of column i); vectors are columns of N reals.
#pragma once

#include <cstdint>

namespace zanto {

// A = U^T U in place (U upper triangular in A's skyline). IEQ the failing
// equation. IERR 0; -1 N < 1; -2 not positive definite; -3 singular or
// near-singular (remaining pivot <= TOL times the input diagonal); -4 a
// column higher than its equation number. Messages on LPU when positive.
void FACSKY(double* a, const std::int32_t* msky, double tol, std::int32_t n, std::int32_t lpu,
            std::int32_t& ieq, std::int32_t& ierr);

// A := A - SIGMA B over the whole skyline (KSB 1) or on the diagonal with B
// its N diagonal values (KSB 2). Nothing when SIGMA = 0.
void LANSHF(double* a, const double* b, const std::int32_t* msky, double sigma, std::int32_t n,
            std::int32_t ksb);

// X := X - sum (X . v_i) v_i over the first K columns of V (modified
// Gram-Schmidt), then X := X / |X|.
void LANORT(const double* v, double* x, std::int32_t n, std::int32_t k);

// RERR(i) = |(|OLD(i)| - |NEW(i)|) / NEW(i)|; 1 when NEW(i) = 0 and OLD(i)
// is not, 0 when both are 0.
void LANRER(const double* old_values, const double* new_values, double* rerr, std::int32_t n);

// Z(:, 1..M) = V(:, 1..K) S(:, 1..M) (MODE 0), Z - V S (MODE < 0) or
// Z + V S (MODE > 0), row by row with the M-word BUFFER; Z may be V. S has
// leading dimension K.
void BLKRTZ(const double* v, const double* s, double* z, double* buffer, std::int32_t n,
            std::int32_t k, std::int32_t m, std::int32_t mode);

// Z(:, c) = V(:, 1..K) S(:, c) for c = 1..M (MODE 0), Z - V S (MODE < 0) or
// Z + V S (MODE > 0), S with leading dimension LDS, V and Z with N: every
// entry's sum taken from 0 over i = 1..K in order, as BLKRTZ takes it, for
// a block of rows at a time (the rows' sums side by side). Z may be V, or
// columns of V: a block's rows are read whole before they are written.
void block_product_rows(const double* v, const double* s, double* z, std::int32_t n,
                        std::int32_t k, std::int32_t lds, std::int32_t m, std::int32_t mode);

// Estimate of the lost orthogonality of the next Lanczos vector j+1 against
// v_1..v_j by the three-term recurrence of the Lanczos process. ALPHA(1..j)
// the diagonal of T; BETA(i) the element coupling steps i-1 and i (BETA(1)
// not read); WJ(1..j) the estimates of vector j (WJ(j) = 1), WJM1(1..j-1)
// those of vector j-1; BJP1 the element coupling steps j and j+1 (not 0).
// WJP1 receives the estimates of vector j+1: WJP1(j) = EPS, WJP1(j+1) = 1.
// WMAX: the largest magnitude of WJP1(1..j), at least EPS. Returns whether
// WMAX exceeds THRESHOLD (the vector has to be reorthogonalised).
bool LANOMG(const double* alpha, const double* beta, const double* wj, const double* wjm1,
            double* wjp1, double bjp1, double eps, double threshold, std::int32_t j,
            double& wmax);

// Acceptance test of the eigenvalue approximations of one tridiagonal
// solution at Lanczos step STEP: position i with RERR(i) < TOL is acceptable
// and keeps its step in CURRENT(i) (STEP when it had none); any other
// position gets 0. ACCEPTABLE counts the acceptable positions; GOOD is the
// leading run of positions whose CURRENT step is nonzero and equal to
// PREVIOUS (acceptable at two successive solutions).
void LANGOO(const double* rerr, const std::int32_t* previous, std::int32_t* current, double tol,
            std::int32_t n, std::int32_t step, std::int32_t& good, std::int32_t& acceptable);

}  // namespace zanto
