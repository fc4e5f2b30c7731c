// Nodal loads of the structure file given on a node set (NODELOAD records
// whose node field holds -4321).
#pragma once

#include <cstdint>

namespace zanto {

// Adds the six components of every such record to each node of the set in
// CLOADI (passed from its load-case block 1: 6 values a node, nnploa nodes
// a load case), divided among the nodes (distribution flag 1) or in full at
// each (flag 2). The load case is its position in MEXLOA (lookup 0) or the
// number itself. Status 0 or -1.
void QafLoa_nSet(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int NLDCS, const std::int32_t* MEXLOA, const std::int32_t* MNPEX, double* CLOADI,
                 int nNSet, const std::int32_t* MPMNSET, const std::int32_t* MNSET,
                 const std::int32_t* MEXNSET, int nnploa, int lookup, int lpu, int& ierr);

}  // namespace zanto
