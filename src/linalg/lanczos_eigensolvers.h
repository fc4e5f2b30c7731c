// The truncated Lanczos eigensolvers of the matrix library for the
// generalised symmetric problem A x = lambda B x: LANCZ2 with A in skyline
// storage, SPRLAN with A in the storage of the sparse direct solver, and
// their reports and messages.
//
// The Lanczos recurrence runs on a symmetric operator H whose eigenvalues
// are theta = 1 / (lambda - SHIFT); the tridiagonal matrix T is solved on a
// schedule, positions whose approximation has settled at two successive
// solutions are "good", and the NEVAL values closest to SHIFT are returned
// as lambda = SHIFT + 1/theta, ordered by increasing distance from SHIFT,
// with up to NEVEC B-normalised eigenvectors.
//   A      the matrix; shifted by SHIFT B and factorised in place (KSA 1)
//   B      stored like A (|KSB| 1) or its N diagonal values (|KSB| 2);
//          replaced by its factor (or the square roots of its diagonal)
//          when KPD = 2
//   RTOL   (1) relative eigenvalue tolerance, (2) diagonal decay tolerance
//          of the factorisations; a value <= 0 takes the default 1e-10 and
//          is written back
//   MOP    (1) KSA: 1 A as assembled, 2 factorised L D L^T, 3 factorised
//          U^T U; (2) KSB: 1 B like A, 2 diagonal, -1/-2 already factorised;
//          (3) start vector: |1| pseudo-random, |2| the diagonal of B, |3|
//          ones, other the vector in W; a code >= 1 is multiplied by H once;
//          (4) reorthogonalisation KSR: 1, 2 full (passes), 0 none,
//          -1 selective, -2 periodic; (5) KEX: steps between solutions of T
//          (1..5); (6) KPD: 1 A - SHIFT B positive definite, 2 B positive
//          semidefinite
//   MINF   out, 10 counts: good, acceptable, steps, eigenvalues below SHIFT,
//          eigenvectors returned, zero diagonal elements of B, solutions of
//          T, reorthogonalised vectors, dot products of reorthogonalisation,
//          restarts
//   EVL, RERR  MAXLAN values; EVL(1..MINF(1)) the eigenvalues
//   V      N x MAXLAN Lanczos vectors; columns 1..MINF(5) the eigenvectors
//   W      2 N reals: the start vector (when the code asks) and scratch
//   WORK   MAXLAN (MAXLAN + 7) reals; SPRLAN also needs MSPAR(17) for the
//          factorisations
//   IWORK  2 MAXLAN integers; SPRLAN: max(2 MAXLAN + MSPAR(13), N,
//          MSPAR(14) + 1)
//   SHIFT  a magnitude below 1e-24 counts as 0
//   NEVAL  0 asks only for the factorisation and MINF(4)
//   IPRINT < 0 nothing; 0 messages; >= 1 header and final report; >= 2
//          reorthogonalisation lines; >= 3 a report per solution of T;
//          >= 4 with T itself
//   IERR   0; +1 a warning (fewer values than asked); negative an error
#pragma once

#include <cstdint>

namespace zanto {

void LANCZ2(double* a, double* b, double* rtol, const std::int32_t* msky, const std::int32_t* mop,
            std::int32_t* minf, double* evl, double* rerr, double* v, double* w, double* work,
            std::int32_t* iwork, double& shift, std::int32_t n, std::int32_t neval,
            std::int32_t nevec, std::int32_t maxlan, std::int32_t lpu, std::int32_t iprint,
            std::int32_t& ierr);

void SPRLAN(double* a, double* b, double* rtol, std::int32_t* mspar, const std::int32_t* mtrees,
            const std::int32_t* msifa, const std::int32_t* mop, std::int32_t* minf, double* evl,
            double* rerr, double* v, double* w, double* work, std::int32_t* iwork, double& shift,
            std::int32_t n, std::int32_t neval, std::int32_t nevec, std::int32_t maxlan,
            std::int32_t lpu, std::int32_t iprint, std::int32_t& ierr);

// The count a run must reach: BELOW eigenvalues lie below MU (a Sturm
// sequence count, the negative pivots of A - MU B).
struct LanczosTarget {
  double mu = 0.0;
  std::int32_t below = 0;
};

// LANCZ2 and SPRLAN with locking: when a Lanczos process ends with fewer
// than NEVAL values, or with fewer than TARGET.below values below
// TARGET.mu (a single process finds one copy of a repeated eigenvalue),
// its accepted eigenvectors are locked in the first columns of V and a
// new process starts from a pseudo-random vector orthogonal to them, each
// of its vectors kept orthogonal to them, in the columns that remain (at
// most ten processes). The values of all processes are returned together,
// MINF(1) of them, ordered as LANCZ2's, with min(NEVEC, MINF(1)) vectors;
// MINF(3) counts the steps of all processes and MINF(10) the restarts.
void lanczos_skyline_target(double* a, double* b, double* rtol, const std::int32_t* msky,
                            const std::int32_t* mop, std::int32_t* minf, double* evl,
                            double* rerr, double* v, double* w, double* work,
                            std::int32_t* iwork, double& shift, std::int32_t n,
                            std::int32_t neval, std::int32_t nevec, std::int32_t maxlan,
                            std::int32_t lpu, std::int32_t iprint, const LanczosTarget& target,
                            std::int32_t& ierr);
void lanczos_sparse_target(double* a, double* b, double* rtol, std::int32_t* mspar,
                           const std::int32_t* mtrees, const std::int32_t* msifa,
                           const std::int32_t* mop, std::int32_t* minf, double* evl,
                           double* rerr, double* v, double* w, double* work,
                           std::int32_t* iwork, double& shift, std::int32_t n,
                           std::int32_t neval, std::int32_t nevec, std::int32_t maxlan,
                           std::int32_t lpu, std::int32_t iprint, const LanczosTarget& target,
                           std::int32_t& ierr);

// Header of the run (MSKY or MSPAR gives the matrix lines).
void LANHDR(const std::int32_t* msky, const std::int32_t* mop, double shift, std::int32_t n,
            std::int32_t neval, std::int32_t nevec, std::int32_t maxlan, std::int32_t lpu);
void SLNHDR(const std::int32_t* mspar, const std::int32_t* mop, double shift, std::int32_t n,
            std::int32_t neval, std::int32_t nevec, std::int32_t maxlan, std::int32_t lpu);

// Message CODE of the solvers' failure table on LPU (none when LPU < 0);
// sets IERR (code 2 leaves it).
void LANMSG(std::int32_t code, std::int32_t i1, std::int32_t i2, std::int32_t i3,
            std::int32_t lpu, std::int32_t& ierr);
void SLNMSG(std::int32_t code, std::int32_t i1, std::int32_t i2, std::int32_t i3,
            std::int32_t lpu, std::int32_t& ierr);

// Report of one tridiagonal solution at step J: T (ALPHA, BETA with BETA(i)
// coupling i-1 and i) when IPRINT >= 4, then the J approximations THETA,
// their RERR and acceptance steps ISTEP.
void LANSTP(const double* alpha, const double* beta, const double* theta, const double* rerr,
            const std::int32_t* istep, double tol, std::int32_t j, std::int32_t good,
            std::int32_t iprint, std::int32_t lpu);
void SLNSTP(const double* alpha, const double* beta, const double* theta, const double* rerr,
            const std::int32_t* istep, double tol, std::int32_t j, std::int32_t good,
            std::int32_t iprint, std::int32_t lpu);

// Final report: the ten counts, the tolerances and the J positions.
void LANEND(const double* evl, const double* rerr, const std::int32_t* istep, const double* rtol,
            const std::int32_t* minf, std::int32_t j, std::int32_t lpu);
void SLNEND(const double* evl, const double* rerr, const std::int32_t* istep, const double* rtol,
            const std::int32_t* minf, std::int32_t j, std::int32_t lpu);

}  // namespace zanto
