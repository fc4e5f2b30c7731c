// Forward and backward substitution with the sparse factor A = L D L^T left
// in SM by SPRFC1 (SPRFS1, SPRBS1) or the Cholesky factor A = L L^T left by
// SPRFC2 (SPRFS2, SPRBS2), for NRHS right-hand sides at once, in place on B.
//
// B is B(LDB, NRHS), indexed by equation number; only rows 1..NEQ of each
// column are read and written. The two routines in sequence give
// x = A^-1 b: SPRFS1 forms z = D^-1 L^-1 b, SPRBS1 x = L^-T z; with the
// Cholesky factor SPRFS2 forms y = L^-1 b and SPRBS2 x = L^-T y.
//
// With more than one thread (thread_count()) and a factor of many entries,
// the supernodes of disjoint subtrees of the elimination tree are treated on
// the worker threads; every supernode's arithmetic and the order of the
// updates of every entry stay those of the calling thread alone, so that
// the results are the same for any number of threads.
#pragma once

#include <cstdint>

namespace zanto {

// Forward step. MSPAR(1) becomes 7 (-7 refused on entry, -2 a size check
// failed). IWORK: at least the largest number of columns of a supernode;
// RWORK: at least the largest number of rows. IERR 0 success, -1 status
// word negative on entry, -2 MTREES, MSIFA or LDB too short (B untouched).
void SPRFS1(std::int32_t* mspar, const std::int32_t* mtrees, const std::int32_t* msifa,
            const double* sm, double* b, std::int32_t ldb, std::int32_t nrhs,
            std::int32_t* iwork, double* rwork, std::int32_t lpu, std::int32_t& ierr);

// Backward step; arguments and statuses as SPRFS1 (IWORK is not used).
void SPRBS1(std::int32_t* mspar, const std::int32_t* mtrees, const std::int32_t* msifa,
            const double* sm, double* b, std::int32_t ldb, std::int32_t nrhs,
            std::int32_t* iwork, double* rwork, std::int32_t lpu, std::int32_t& ierr);

// Forward step L y = b with the Cholesky factor; arguments, statuses and
// work as SPRFS1.
void SPRFS2(std::int32_t* mspar, const std::int32_t* mtrees, const std::int32_t* msifa,
            const double* sm, double* b, std::int32_t ldb, std::int32_t nrhs,
            std::int32_t* iwork, double* rwork, std::int32_t lpu, std::int32_t& ierr);

// Backward step L^T x = y with the Cholesky factor; arguments, statuses and
// work as SPRBS1.
void SPRBS2(std::int32_t* mspar, const std::int32_t* mtrees, const std::int32_t* msifa,
            const double* sm, double* b, std::int32_t ldb, std::int32_t nrhs,
            std::int32_t* iwork, double* rwork, std::int32_t lpu, std::int32_t& ierr);

// Sets the number of factor entries from which the substitutions use the
// worker threads (a negative number: the built-in number) and returns the
// number set before (tests take the parallel path on small systems).
std::int64_t set_substitution_parallel_entries(std::int64_t entries);

}  // namespace zanto
