// The subspace-iteration eigensolvers of the matrix library for the
// generalised symmetric problem A x = lambda B x: MSSIT with A in skyline
// storage, SPRSIT with A in the storage of the sparse direct solver, and
// their inner routines (reports, messages, projections, the sparse
// conversions, start vectors and shift).
//
// Both return the NEVAL eigenvalues closest to SHIFT, ordered by increasing
// distance from it, and their B-normalised eigenvectors.
//   A      the matrix; shifted by SHIFT B and factorised in place when KSA = 1
//   B      stored like A (MOP(2) = 1) or its diagonal of N reals (MOP(2) = 2)
//   RTOL   (1) relative eigenvalue change accepted as converged, (2) decay
//          limit of the factorisation; a value <= 0 takes the default 1e-10
//          and is written back
//   MOP    (1) KSA: 1 A unfactorised, -1 A factorised with shift 0;
//          (2) form of B; (3) start vectors: 1 pseudo-random, 2 from the
//          diagonal ratios when KSA = 1, other the vectors in EVC; negative
//          also renews the last right-hand side from the third iteration on
//          (more than five vectors); (4) iterations (< 1: 20);
//          (5) 2 B positive definite (reduced problems solved directly), else
//          the shifted A is positive definite (inverse form); (6) 1 lock the
//          converged vectors
//   MINF   out: (1) accepted eigenvalues, (2) eigenvalues below SHIFT,
//          (3) zero diagonal elements of B, (4) iterations used
//   EVL, RERR  NIV eigenvalues and their last relative change
//   EVC    N x NIV iteration vectors; eigenvectors on return
//   WORK   at least max(150, (N + 3 NIV)(NIV + 1)) reals; SPRSIT needs
//          MSPAR(17) more for the frontal work of the factorisation
//   NIV    reduced to N when N <= 6
//   IPRINT < 0 no print at all; 0 messages; >= 1 header and final report;
//          >= 2 a table per iteration
//   IERR   0; +1 fewer eigenvalues accepted than wanted; negative: an error
#pragma once

#include <cstdint>

namespace zanto {

void MSSIT(double* a, const double* b, double* rtol, const std::int32_t* msky,
           const std::int32_t* mop, std::int32_t* minf, double* evl, double* rerr, double* evc,
           double* work, double& shift, std::int32_t n, std::int32_t neval, std::int32_t& niv,
           std::int32_t lpu, std::int32_t iprint, std::int32_t& ierr);

// MSDIAG receives the positions of the diagonal of A in SM (SPRDG1) and is
// integer work of the factorisation: max(MSPAR(14) + 1, N) words. With
// NEVAL = 0 it must already hold the positions of an earlier set-up.
void SPRSIT(double* a, const double* b, double* rtol, std::int32_t* mspar,
            const std::int32_t* mtrees, const std::int32_t* msifa, const std::int32_t* mop,
            std::int32_t* minf, double* evl, double* rerr, double* evc, double* work,
            std::int32_t* msdiag, double& shift, std::int32_t n, std::int32_t neval,
            std::int32_t& niv, std::int32_t lpu, std::int32_t iprint, std::int32_t& ierr);

// The matrix lines of the eigensolvers' headers: dimension and average
// bandwidth (skyline, MSKY) or stored elements (sparse, MSPAR), and the form
// of B (stored like A or diagonal).
void eigen_solver_matrix_lines(bool sparse, const std::int32_t* msky, const std::int32_t* mspar,
                               bool b_like_a, std::int32_t n, std::int32_t lpu);

// Reports and messages of the two solvers.
void MSSHDR(const std::int32_t* msky, const std::int32_t* mop, double shift, std::int32_t n,
            std::int32_t neval, std::int32_t niv, std::int32_t lpu);
void SPRHDR(const std::int32_t* mspar, const std::int32_t* mop, double shift, std::int32_t n,
            std::int32_t neval, std::int32_t niv, std::int32_t lpu);
// Message CODE (the solvers' failure table) on LPU (none when LPU < 0); sets
// IERR (code 20 leaves it).
void MSSMSG(std::int32_t code, std::int32_t i1, std::int32_t i2, std::int32_t i3,
            std::int32_t lpu, std::int32_t& ierr);
void SPRMSG(std::int32_t code, std::int32_t i1, std::int32_t i2, std::int32_t i3,
            std::int32_t lpu, std::int32_t& ierr);
void MSSITP(const double* evr, const double* rerr, double tol, std::int32_t niv,
            std::int32_t nit, std::int32_t nconv, std::int32_t lpu);
void SPRITP(const double* evr, const double* rerr, double tol, std::int32_t niv,
            std::int32_t nit, std::int32_t nconv, std::int32_t lpu);
void MSSEND(const double* evl, const double* rerr, const double* rtol, const std::int32_t* minf,
            std::int32_t niv, std::int32_t lpu);
void SPREND(const double* evl, const double* rerr, const double* rtol, const std::int32_t* minf,
            std::int32_t niv, std::int32_t lpu);

// R(M,M) = X^T Y for the columns j >= JS; a column j < JS (locked) has zeros
// above the diagonal and EVL(j) (IFLAG 0) or 1 (IFLAG 1) on it; the lower
// triangle is copied from the upper one.
void SUBPRJ(const double* x, const double* y, double* r, const double* evl, std::int32_t n,
            std::int32_t m, std::int32_t js, std::int32_t iflag);

// Columns J1..J2 of the N x M block X := X Q(:, J1..J2), row by row with the
// M-word buffer S.
void SUBRTZ(const double* q, double* x, double* s, std::int32_t n, std::int32_t m,
            std::int32_t j1, std::int32_t j2);

// NZERO zero and NNEG negative diagonal elements of B (KSB 1 through the
// diagonal positions MSDIAG, else the diagonal itself).
void SPRDGB(const double* b, const std::int32_t* msdiag, std::int32_t n, std::int32_t ksb,
            std::int32_t& nzero, std::int32_t& nneg);

// FULL(N,N) from a sparse matrix (IFORM 1) or a diagonal (IFORM 2). IERR 0;
// -1 MSPAR in error; -2 IFORM not 1 or 2; -3 N below the equations of MSPAR.
// On an error MSPAR(1) = -11 and the message is written on LPU.
void SPRCNV(const double* sm, double* full, std::int32_t* mspar, const std::int32_t* mtrees,
            const std::int32_t* msifa, std::int32_t n, std::int32_t iform, std::int32_t lpu,
            std::int32_t& ierr);
// Scatter of one stored column into FULL(N,N): COL(1) is the diagonal of
// equation ROWS(1), COL(p) the element of rows ROWS(p) and ROWS(1), put in
// both triangles.
void SPRFUL(const double* col, const std::int32_t* rows, std::int32_t nrow, double* full,
            std::int32_t n);

// Start vectors as SKYSTV through the diagonal positions.
void SPRSTV(const double* a, const double* b, double* x, double* w, const std::int32_t* msdiag,
            double& seed, std::int32_t n, std::int32_t niv, std::int32_t ksb);

// A := A - SIGMA B (IFORM 1: B with A's structure, all stored elements;
// IFORM 2: B diagonal, at the diagonal positions). Nothing when SIGMA = 0.
void SPRSHF(double* a, const double* b, const std::int32_t* mspar, const std::int32_t* msdiag,
            double sigma, std::int32_t n, std::int32_t iform);

}  // namespace zanto
