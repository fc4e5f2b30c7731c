// Small dense symmetric eigenproblems A x = lambda B x: the generalised
// Jacobi method, the Cholesky/Householder/QL solver and its Cholesky tools,
// and the sort of eigenpairs.
//
// Matrices are full N x N arrays stored by columns (leading dimension N).
// Sort modes (as SRTVEC): 1 ascending value, 2 ascending magnitude,
// 3 descending value, 4 descending magnitude.
//
// Messages go to LPU when it is positive, each line indented by five blanks.
#pragma once

#include <cstdint>

namespace zanto {

// Sorts the first NSORT places of the eigenpairs (EVL(1..NIV), columns of N
// reals of EVC) by MODE: place i receives the extreme pair of i..NIV. Nothing
// when NIV < 2, NIV > N or MODE is not 1 to 4.
void SRTEVP(double* evl, double* evc, std::int32_t n, std::int32_t niv, std::int32_t nsort,
            std::int32_t mode);

// Generalised Jacobi method for full symmetric A and B (B positive definite),
// order N (1 to 1000). Only the upper triangles are read; on return both
// triangles of A and B hold the transformed (diagonal) matrices. EIG(N): the
// eigenvalues, sorted by MODE (any other MODE: unsorted). X(N,N): the
// eigenvectors when NX = N, normalised so that X^T B X = I. TOL below 1e-15
// is replaced (and returned) by 1e-12.
// IERR 0; -1 N out of range; -2 breakdown (B not positive definite);
// -3 tolerance not reached in 16 sweeps.
void GENJAC(double* a, double* b, double* eig, double* x, double& tol, std::int32_t n,
            std::int32_t nx, std::int32_t mode, std::int32_t lpu, std::int32_t& ierr);

// A x = lambda B x for full symmetric A and positive definite B (both
// destroyed): Cholesky reduction to standard form, Householder
// tridiagonalisation and QL iteration. EVL(N) the eigenvalues sorted by
// ISORT; EVC(N,N) the eigenvectors (x^T B x = 1) when M = N, none otherwise.
// WORK 2N reals. TOL is handed to FACHOL.
// IERR 0; -1 N < 1; -2 B not positive definite; -3 B singular or
// near-singular; -4 the QL iteration failed.
void GENHQL(double* a, double* b, double* evl, double* evc, double* work, double& tol,
            std::int32_t n, std::int32_t m, std::int32_t isort, std::int32_t lpu,
            std::int32_t& ierr);

// Cholesky factorisation A = U^T U in place (upper triangle and diagonal).
// TOL < 0 is replaced (and returned) by 1e-10; TOL = 0 switches the decay
// test off; a pivot that falls below TOL times its input diagonal is
// near-singular. IERR 0; -1 N < 1; -2 not positive definite; -3 singular or
// near-singular.
void FACHOL(double* a, double& tol, std::int32_t n, std::int32_t lpu, std::int32_t& ierr);

// IFLAG >= 0: X(N,M) := U^-T X. IFLAG < 0 (M = N): X := X U^-1, formed for
// the lower triangle (the result is taken to be symmetric) and copied into
// the upper one. Nothing for N < 1.
void FORHOL(const double* u, double* x, std::int32_t n, std::int32_t m, std::int32_t iflag);

// X(N,M) := U^-1 X by back substitution. Nothing for N < 1.
void BAKHOL(const double* u, double* x, std::int32_t n, std::int32_t m, std::int32_t iflag);

// Householder reduction of the symmetric A (lower triangle used) to the
// tridiagonal form D (diagonal) and E (E(1) = 0, E(i) couples i-1 and i).
// The reflection vectors stay below the diagonal of A, whose diagonal gets
// its input values back. S is scratch of N reals.
void HOUTRI(double* a, double* d, double* e, double* s, std::int32_t n);

}  // namespace zanto
