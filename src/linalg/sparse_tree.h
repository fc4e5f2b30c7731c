// Symbolic factorisation of the sparse solver: elimination tree, column
// counts, supernodes, element order and final equation numbers (SPRTRS),
// then the row structure and storage pointers of the factor (SPRSMB).
#pragma once

#include <cstdint>

namespace zanto {

// Builds MTREES from the vertex ordering of MSICA: supernode partition (first
// equations), child pointers, child list (children, then the roots and their
// number), row counts, element order, group pointers, group-to-supernode
// array. Rewrites the vertex ordering into the final elimination order and
// MEQN into the final equation numbers. IWORK holds MSPAR(38) words; MTREES
// has room for MSPAR(36) words during the step. RSTAT(1..4): element matrix
// sizes, update matrix sizes, operation count, twice the off-diagonal factor
// entries plus NEQ. MSPAR(1) = 3 on success.
void SPRTRS(std::int32_t* mspar, std::int32_t* msica, std::int32_t* mtrees, std::int32_t* meqn,
            std::int32_t ndof, std::int32_t* iwork, double* rstat, std::int32_t lpu,
            std::int32_t& ierr);

// Turns the row counts of MTREES into row-subscript pointers and fills MSIFA
// with the row subscripts of every supernode and the factor storage
// pointers. IWORK holds 2*NEQ + 3*NV + 1 words. MSPAR(1) = 4 on success.
void SPRSMB(std::int32_t* mspar, std::int32_t* msica, std::int32_t* mtrees, std::int32_t* msifa,
            std::int32_t* meqn, std::int32_t* iwork, std::int32_t lpu, std::int32_t& ierr);

}  // namespace zanto
