// The retained nodes of the super-element of a substructure run.
#pragma once

#include <cstdint>

namespace zanto {

// Lists the retained nodes of the super-element (nodes with a boundary code
// 4 among their six codes) in node order: list(1..nsup) their external
// numbers (mnpex); nnp nodes. ierr 0.
void SUPEND(const std::int32_t* nboun, const std::int32_t* mnpex, std::int32_t* list, int nnp,
            int& nsup, int& ierr);

}  // namespace zanto
