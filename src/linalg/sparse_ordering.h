// Fill-reducing ordering of the sparse solver: multiple minimum degree on
// the element (quotient) graph given by the element-vertex lists of MSICA.
#pragma once

#include <cstdint>

namespace zanto {

// Orders the vertices of MSICA for elimination. Fills the vertex-to-element
// pointers and list of MSICA (the transpose of the element lists, elements in
// increasing order per vertex) and the vertex ordering (entry k = vertex
// eliminated k-th). IWORK holds MSPAR(37) words, 2*(NELV + 4*NV) + 3*NEL;
// on return it also holds the inverse ordering. MSPAR(1) = 2 on success; a
// negative MSPAR(1) on entry makes it refuse (code 30).
void SPRRNM(std::int32_t* mspar, std::int32_t* msica, std::int32_t* iwork, std::int32_t lpu,
            std::int32_t& ierr);

}  // namespace zanto
