// The layer through which the program uses the system equations without
// knowing which solver holds them. ISOLVR selects the solver: 1 skyline,
// 2 sparse; any other value is an illegal solver.
//
// MSOL is the solver control array built by MPRASS: for the skyline solver
// the diagonal positions MSKY; for the sparse solver words 1 to 6 hold the
// starts of its sections (word 1 the sparse parameter block MSPAR).
//
// These routines never clear IERR on entry; on failure they print
// "*** ERROR IN <name> ***" and lower IERR by one (MSOLVE may set the
// solver's own code, see below).
#pragma once

#include <cstdint>

#include "linalg/sparse_assembly.h"

namespace zanto {

// Factorises and solves the system. IFLAG: 1 factorise; 2 factorise and
// reduce; 3 factorise, reduce, back-substitute; 4 reduce and back-substitute;
// 5 reduce; 6 back-substitute. B holds NRHS columns of NEQ reals and is
// overwritten by the solution. RWORK is the real work space of MSOLWS words
// (the sparse solver's frontal stack); the sparse solver's integer work is
// the work section of MSOL. Only EPS[0] is read. NEQ1 (skyline only) is the
// number of equations eliminated (NEQ for an ordinary solution).
// KOUNT: after a factorisation the number of negative pivots. RATIO and
// DETLOG: smallest over largest pivot magnitude and the base-10 logarithm of
// the absolute determinant, from the pivots after every successful call.
// Failures: IERR lowered by one and IEQERR 0; a skyline solver failure of
// code -2, -3 or -4 (inconsistent MSKY, zero pivot, failed stability test)
// sets IERR to that code and IEQERR to the failing equation; a failed sparse
// factorisation (rejected pivot or exhausted work space) sets IERR -3 and
// IEQERR to the equation at which it stopped.
void MSOLVE(std::int32_t isolvr, std::int32_t iflag, std::int32_t* msol, std::int32_t& ieqerr,
            double* sm, double* b, double* rwork, const double* eps, std::int32_t neq,
            std::int32_t neq1, std::int32_t nrhs, std::int32_t& kount, double& ratio,
            double& detlog, std::int32_t lpu, std::int32_t& ierr);

// Reals of work space MSOLVE needs: 0 for ISOLVR 1, the larger of MSPAR(14)
// and MSPAR(17) for 2, -9999 for any other code.
std::int32_t MSOLWS(std::int32_t isolvr, const std::int32_t* msol);

// Adds the NEDOF x NEDOF element matrix EM of element IEL into SM and, as
// NSV says, the load terms of its constrained dofs into SV (ADDEM for the
// skyline solver, SPRADM with the sections of MSOL for the sparse solver).
void MADDEM(std::int32_t isolvr, const double* em, const double* ttcc, const std::int32_t* mpar,
            const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmnpc,
            const std::int32_t* mnpc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
            std::int32_t* msol, std::int32_t iel, std::int32_t nedof, std::int32_t lpu,
            std::int32_t nsv, double* sm, double* sv, std::int32_t& ierr);

// An element matrix added without MADDEM's look-ups: assembly_listed says
// whether element IEL, as it would be given to MADDEM, is one whose entries
// the sparse solver adds from its position list alone (see
// spr_listed_element; never for the skyline solver) and may be asked on
// several threads at once; assembly_pack takes the entries of its matrix EK
// that are added (E.count values), and
// assembly_add_packed adds them as MADDEM would; assembly_prefetch_listed
// requests the memory that the addition will reach.
bool assembly_listed(std::int32_t isolvr, std::int32_t* msol, const std::int32_t* mpar,
                     const std::int32_t* madof, const std::int32_t* meqn,
                     const std::int32_t* mpmnpc, const std::int32_t* mnpc, std::int32_t iel,
                     std::int32_t nedof, std::int32_t nsv, SprListedElement& e);
void assembly_pack(const SprListedElement& e, const double* ek, double* values);
void assembly_add_packed(std::int32_t* msol, double* sm, const SprListedElement& e,
                         const double* values);
void assembly_prefetch_listed(std::int32_t* msol, const double* sm, const SprListedElement& e);

// Y from the product of the M x M system matrix and the N vectors X, with
// the work vector W: IFLAG 1 Y = AX, -1 Y = -AX, 2 Y += AX, -2 Y -= AX,
// 88 (N = 1) product left in W. KSA below 1: SM is a diagonal of M values.
// Sparse solver: the assembled matrix lies in SM behind its NEQ pivot
// values; MSOL's status word becomes -9 when the product is refused.
void MPRMLT(std::int32_t isolvr, const double* sm, const double* x, double* y, double* w,
            std::int32_t* msol, std::int32_t m, std::int32_t n, std::int32_t ksa,
            std::int32_t iflag, std::int32_t lpu, std::int32_t& ierr);

// The place in SM (counted from 1) of the diagonal entry of equation EQ of
// the assembled matrix, before or after the factorisation (where it holds
// the pivot): for the skyline solver MSOL(EQ); for the sparse solver its
// place in the supernodal factor storage behind the NEQ pivot values. 0 for
// an equation outside 1..NEQ or another solver code.
std::int64_t system_diagonal_position(std::int32_t isolvr, const std::int32_t* msol,
                                      std::int32_t neq, std::int32_t eq);

// KOUNT := the number of factorised pivots below -1e-35 and LIST(1..KOUNT)
// their equations in ascending order.
void GETNND(std::int32_t isolvr, const std::int32_t* msky, const double* sm, std::int32_t neq,
            std::int32_t& kount, std::int32_t* list, std::int32_t lpu, std::int32_t& ierr);

// Pivot statistics of the factorised skyline matrix (pivots at SM(MSKY(i)))
// and of the sparse storage (pivots at SM(i)). IERR 0, or -1 with a message
// when the largest pivot magnitude is below 1e-38 (RATIO then not written).
void SKYDET(double& ratio, double& detlog, const double* sm, const std::int32_t* msky,
            std::int32_t neq, std::int32_t lpu, std::int32_t& ierr);
void SPRDET(double& ratio, double& detlog, const double* sm, std::int32_t neq, std::int32_t lpu,
            std::int32_t& ierr);

}  // namespace zanto
