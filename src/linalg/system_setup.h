// Set-up of the system of equations for the chosen solver: element size
// check, equation numbering, the remaining words of MPAR, the solver control
// array MSOL (the skyline profile MSKY, or the sparse solver's structures),
// and the list of prescribed dofs.
#pragma once

#include <cstdint>

namespace zanto {

// Sets up the equation system for solver ISOLVR (1 skyline, 2 sparse).
// LENGTH in: the words available in MSOL; out: the words used (NEQ for the
// skyline solver, the end of the diagonal map for the sparse solver). MNPEX
// serves only the messages of the sparse set-up. On failure prints
// "*** ERROR IN MPRASS ***" with its detail lines and lowers IERR by one
// (IERR is not cleared on entry); MEQN and MPAR then hold what the
// numbering had reached and must not be used.
void MPRASS(std::int32_t isolvr, std::int32_t* msol, std::int32_t& length,
            const std::int32_t* mnpex, const std::int32_t* madof, const std::int32_t* mpmnpc,
            const std::int32_t* mnpc, const std::int32_t* msc, const std::int32_t* mpmceq,
            const std::int32_t* mmceq, std::int32_t* mpar, std::int32_t* meqn, std::int32_t lpu,
            std::int32_t& ierr);

// MPDOFS(1..MPAR(9)) := the prescribed dofs (constrained dofs of equations
// without masters) in increasing dof order. IERR 0, or -1 with a message
// when the count differs from MPAR(9); no more than MPAR(9) are stored.
void MKPDOF(const std::int32_t* meqn, const std::int32_t* mpmceq, const std::int32_t* mpar,
            std::int32_t* mpdofs, std::int32_t lpu, std::int32_t& ierr);

// Skyline set-up: checks MADOF, numbers the equations in dof order, builds
// the profile MSKY and the bandwidth statistics (MPAR 4 to 6, 8 to 16).
// IWORK holds at least MPAR(20) (at most kMaxElementDofs) words. Errors go
// through ASMERR; IERR is cleared on entry and lowered by one per error.
void PRASS(const std::int32_t* madof, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
           const std::int32_t* msc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
           std::int32_t lpu, std::int32_t* mpar, std::int32_t* iwork, std::int32_t* meqn,
           std::int32_t* msky, std::int32_t& ierr);

// MPAR(20) := the largest number of dofs of one element (0 without elements).
void MXELDF(const std::int32_t* madof, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
            std::int32_t* mpar);

// Equation numbering in dof order with the checks of the status codes and
// constraint equations; every error of a loop is reported before return.
void PRASEQ(const std::int32_t* msc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
            std::int32_t lpu, std::int32_t* mpar, std::int32_t* meqn, std::int32_t& ierr);

// Skyline profile MSKY from the element equation lists; MPAR(12) := its
// length.
void PRASKY(const std::int32_t* madof, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
            const std::int32_t* mpmceq, const std::int32_t* mmceq, std::int32_t* mpar,
            std::int32_t* iwork, const std::int32_t* meqn, std::int32_t* msky);

// Bandwidth statistics: MPAR(13) the largest column height among the free
// equations, MPAR(14) the node of its first dof (both 0 without free dofs).
void PRABND(const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* msky,
            std::int32_t* mpar);

}  // namespace zanto
