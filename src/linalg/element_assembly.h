// Moving values between element or node level and equation level through the
// control arrays of the equation system (see equation_system.h): adding
// element matrices and vectors and nodal vectors into the skyline system,
// expanding a system vector into dof values, and taking out or putting back
// the trailing block of a partly eliminated (condensed) system.
//
// Element matrices are NEDOF x NEDOF, column by column, rows and columns in
// element equation-list order; they are symmetric and stored full. System
// vectors are columns of MPAR(11) = NEQ reals. Errors go through ASMERR;
// a failing routine returns at once with nothing added or copied.
#pragma once

#include <cstdint>

namespace zanto {

// Adds the element matrix EM of element IEL into the skyline matrix SM and,
// as NSV says, the load terms of its prescribed and inhomogeneous constrained
// dofs into the system vectors SV:
//   0 matrix only; 1 matrix and load terms into one vector; -1 load terms
//   into one vector only; MPAR(9) matrix and one vector per prescribed dof
//   (the vector of a prescribed dof is its rank among the equations without
//   masters); -MPAR(9) those load terms only.
// LIST is the element equation list work of kMaxElementDofs words.
// IERR 0, or -1 after ASMERR code 11 or 17.
void ADDEM(const double* em, const double* ttcc, const std::int32_t* mpar,
           const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmnpc,
           const std::int32_t* mnpc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
           const std::int32_t* msky, std::int32_t iel, std::int32_t nedof, std::int32_t lpu,
           std::int32_t nsv, double* sm, double* sv, std::int32_t* list, std::int32_t& ierr);

// Adds the element vector EV of element IEL into SV; a dependent dof's value
// goes to its masters with their coefficients. IERR 0, or -1 after code 12.
void ADDEV(const double* ev, const double* ttcc, const std::int32_t* mpar,
           const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmnpc,
           const std::int32_t* mnpc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
           std::int32_t iel, std::int32_t nedof, std::int32_t lpu, double* sv,
           std::int32_t* list, std::int32_t& ierr);

// Adds the nodal vector NV (the node's dofs in local order) into SV.
// IERR 0, or -1 after code 18.
void ADDNV(const double* nv, const double* ttcc, const std::int32_t* mpar,
           const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmceq,
           const std::int32_t* mmceq, std::int32_t node, std::int32_t lpu, double* sv,
           std::int32_t& ierr);

// V(k) += the value of dof k from the system vector SV, k = 1..N, with
// LIST the equation of each dof (MEQN): a free dof FACA*SV(e); a constrained
// dof FACB times its constant term plus FACA times its masters' values with
// their coefficients; a fixed dof nothing. Master equations are looked up in
// LIST by dof number.
void GETEVC(const double* sv, const double* ttcc, const std::int32_t* mpmceq,
            const std::int32_t* mmceq, const std::int32_t* list, double faca, double facb,
            std::int32_t n, double* v);

// SE(N,N) := the trailing N x N block of the skyline matrix (zeros outside
// the profile). IERR 0, or -1 after code 13 when N is outside 1..NEQ.
void EXSEM(const double* sm, const std::int32_t* msky, std::int32_t neq, std::int32_t n,
           std::int32_t lpu, double* se, std::int32_t& ierr);
// V(1..N) := SV(NEQ-N+1..NEQ).
void EXSEV(const double* sv, std::int32_t neq, std::int32_t n, std::int32_t lpu, double* v,
           std::int32_t& ierr);
// SV(NEQ-N+1..NEQ) := V(1..N).
void INSEV(const double* v, std::int32_t neq, std::int32_t n, std::int32_t lpu, double* sv,
           std::int32_t& ierr);

}  // namespace zanto
