// Numerical factorisations of the sparse direct solver: LDL-transposed
// (SPRFC1) and Cholesky (SPRFC2).
//
// Multifrontal over the supernodes of the symbolic set-up: each supernode is
// eliminated in a dense frontal matrix (packed lower triangle by columns,
// rows and columns its row structure) into which the update matrices of its
// children are added. The front's pivot columns are the supernode's
// trapezoid, eliminated in place in the factor storage; its update matrix
// (the trailing triangle of the front) is formed in RWORK and left there on
// a downward-growing stack for its parent.
//
// SM(NEQ+1..NEQ+MSPAR(16)) holds one trapezoid per supernode, back to back
// in supernode order; column k of a supernode with nrows rows holds
// nrows-k+1 entries from its diagonal down. On entry the trapezoids hold the
// assembled lower triangle of A; on exit column k holds d at its diagonal
// and the multipliers of the unit lower factor below it, and SM(1..NEQ) the
// pivots d(i) (signed). After SPRFC2 the same storage holds the Cholesky
// factor L of A = L L^T: column k holds sqrt(d(k)) at its diagonal and
// l(r,k)*sqrt(d(k)) below, and SM(1..NEQ) holds sqrt(d(i)).
#pragma once

#include <cstdint>

namespace zanto {

// Factorises the assembled matrix SM in place.
//   MSPAR  control array; MSPAR(1) becomes 6 (-6 refused on entry, -2 an
//          array too short); MSPAR(26) the number of negative pivots on
//          success, MSPAR(27) the equation at which a failed elimination
//          stopped.
//   TOL    TOL(1) relative pivot threshold: a pivot with |d| <= TOL(1)*|a(i,i)|
//          is rejected. Output TOL(2) = 1 / max(0, a(i,i)/d(i)) (0 when that
//          maximum is 0) and TOL(3) = trace of A / smallest pivot (0 when the
//          smallest pivot is 0).
//   IWORK  integer work of at least the largest nrows + 1 entries.
//   RWORK  real work of MSPAR(17) entries (the frontal stack).
//   LPU    print unit for messages.
//   IERR   0 success; -1 status word negative on entry; -2 MTREES or MSIFA
//          too short; -3 rejected pivot or exhausted workspace/storage.
void SPRFC1(std::int32_t* mspar, const std::int32_t* mtrees, const std::int32_t* msifa,
            double* sm, double* tol, std::int32_t* iwork, double* rwork, std::int32_t lpu,
            std::int32_t& ierr);

// Cholesky factorisation A = L L^T of the assembled matrix SM in place;
// arguments and statuses as SPRFC1, with these differences:
//   - a pivot c is rejected when c <= 0 or c <= TOL(1)*a(i,i) (signed), so
//     the factorisation stops at the first non-positive pivot;
//   - TOL(3) = trace of A / m^2, m the smallest SM(i) = sqrt(d(i)) (0 when
//     m is 0); TOL(2) as SPRFC1;
//   - MSPAR(26) = 0 on success.
void SPRFC2(std::int32_t* mspar, const std::int32_t* mtrees, const std::int32_t* msifa,
            double* sm, double* tol, std::int32_t* iwork, double* rwork, std::int32_t lpu,
            std::int32_t& ierr);

}  // namespace zanto
