// Transfer of the finished shell mesh of the super-element module into the
// local work array of one super element: a complete shell model (elements,
// thickness geometries, materials, mesh nodes followed by the super nodes,
// boundary codes and the ties to the super nodes).
#pragma once

#include <cstdint>

namespace zanto {

// iw/rw: the module's input area after the mesh step; iwl/rwl: the local
// work array of nwl words, formatted afresh. On return nwl holds the first
// free word of the local work array. Also hands the member's frame
// (TRANS0, TRANSI) and its load records (KMBLOA) to the local array.
// Failure: "***        ERROR IN MKSHL4       ***", ierr -1.
void MKSHL4(std::int32_t* iw, double* rw, std::int32_t* iwl, double* rwl, int& nwl, int lpu,
            int& ierr);

}  // namespace zanto
