// Subspace iteration for the symmetric generalised eigenproblem
// A x = lambda B x with A in skyline storage and B in the same skyline
// storage or diagonal, and the small routines it shares with the other
// eigensolvers: the diagonal count of B, pseudo-random and start vectors,
// shift-and-factorise, projections and the reports.
//
// Skyline storage as the skyline solver's: MSKY(i) is the position of the
// diagonal of column i. A diagonal matrix is a vector of N reals. Blocks of
// vectors are N x M (leading dimension N). Messages go to their unit when it
// is positive.
#pragma once

#include <cstdint>

namespace zanto {

// The eigenvalues nearest to SHIFT and their eigenvectors.
//   A      skyline matrix; shifted and factorised in place when KSA = 1
//   B      skyline matrix (KSB 1) or diagonal (KSB 2)
//   RTOL   (1) eigenvalue tolerance, (2) singularity tolerance of the
//          factorisation, (3) tolerance of the reduced problem; a value
//          <= 0 takes the default (1e-10, 1e-10, 1e-12), written back
//   MOP    (1) KSA: 1 shift and factorise A here, -1 A factorised already;
//          (2) KSB; (3) start vectors: 1 pseudo-random, 2 from the diagonal
//          ratios, other the vectors in EVC, negative also renews the last
//          vector after each iteration; (4) iterations (<= 0: 15);
//          (5) 2 solve the reduced problem directly, else in inverse form
//   MINF   out: (1) accepted eigenvalues, (2) eigenvalues below SHIFT,
//          (3) zero diagonal elements of B, (4) iterations
//   EVL, RERR  NIV eigenvalues and relative error estimates
//   EVC    N x NIV iteration vectors / eigenvectors (B-normalised)
//   WORK   max(NIV (NIV + N), 3 NIV^2 + N, 114) reals
//   SHIFT  set to 0 when KSA = -1
//   NEVAL  eigenvalues wanted (0: shift, factorise and count only)
//   IPRINT <= 0 no report, >= 1 header and final report, >= 2 a report per
//          iteration; < 0 also no error messages
//   IERR   0; +1 fewer eigenvalues accepted than wanted; negative error
void SSSIT(double* a, const double* b, double* rtol, const std::int32_t* msky, const std::int32_t* mop,
           std::int32_t* minf, double* evl, double* rerr, double* evc, double* work,
           double& shift, std::int32_t n, std::int32_t neval, std::int32_t niv, std::int32_t lpu,
           std::int32_t iprint, std::int32_t& ierr);

// Header report of SSSIT.
void SSSHDR(const std::int32_t* msky, const std::int32_t* mop, double shift, std::int32_t n,
            std::int32_t neval, std::int32_t niv, std::int32_t lpu);

// Message of SSSIT by code (the codes of its failure table); sets IERR.
void SSSMSG(std::int32_t code, std::int32_t i1, std::int32_t i2, std::int32_t i3,
            std::int32_t lpu, std::int32_t& ierr);

// Eigenvalue table; with FLAG > 0 under the heading of iteration NIT.
void SSSITP(const double* evl, const double* rerr, double tol, std::int32_t niv,
            std::int32_t nit, std::int32_t nconv, std::int32_t lpu, std::int32_t flag);

// Final report "LEAVING SSSIT".
void SSSEND(const double* evl, const double* rerr, const double* rtol, const std::int32_t* minf,
            std::int32_t niv, std::int32_t lpu);

// NZERO zero and -NNEG negative diagonal elements of B (skyline for KSB 1,
// else diagonal).
void SKYDGB(const double* b, const std::int32_t* msky, std::int32_t n, std::int32_t ksb,
            std::int32_t& nzero, std::int32_t& nneg);

// Direct solution of a small skyline problem through full copies AF and BF
// (N x N each). IFORM 2 solves A x = lambda B x, otherwise the inverse
// problem B x = mu A x; the pairs are sorted by MODE. NF: the number of
// finite eigenvalues. IERR 0, -4 B negative, -5 no finite eigenvalues, or the
// status of GENJAC.
void SKYJAC(const double* a, const double* b, const std::int32_t* msky, double* af, double* bf,
            double* evl, double* evc, double& tol, std::int32_t n, std::int32_t ksb,
            std::int32_t iform, std::int32_t mode, std::int32_t lpu, std::int32_t& nf,
            std::int32_t& ierr);

// N pseudo-random values in (-0.5, 0.5] from the running SEED (0 starts
// from 0.3141592653589793).
void RANVEC(double* v, double& seed, std::int32_t n);

// Start vectors: column 1 all ones, columns 2..NIV-1 unit vectors at the
// rows of largest |B_ii / A_ii|, the last column pseudo-random. W: N reals.
void SKYSTV(const double* a, const double* b, double* x, double* w, const std::int32_t* msky,
            double& seed, std::int32_t n, std::int32_t niv, std::int32_t ksb);

// A := A - SHIFT B and A factorised in place (SKYSOL with tolerance TOL);
// NNEG the negative pivots. IERR 0, -5 an illegal KSB with SHIFT != 0, or the
// status of SKYSOL.
void SKYSHF(double* a, const double* b, const std::int32_t* msky, double tol, double shift,
            std::int32_t n, std::int32_t ksb, std::int32_t lpu, std::int32_t& nneg,
            std::int32_t& ierr);

// R(M,M) = X^T Y (IOP 0), R + X^T Y (IOP > 0) or R - X^T Y (IOP < 0), X and Y
// N x M, taken to be symmetric: formed for the lower triangle and mirrored.
void SSSPRJ(const double* x, const double* y, double* r, std::int32_t n, std::int32_t m,
            std::int32_t iop);

// R(M,M) = X^T B X with the N-word scratch Z. IERR 0, -1 M or N below 1,
// -2 inconsistent MSKY.
void SKYTRA(const double* b, const double* x, double* r, double* z, const std::int32_t* msky,
            std::int32_t n, std::int32_t m, std::int32_t ksb, std::int32_t lpu,
            std::int32_t& ierr);

}  // namespace zanto
