// The substructure-only run: stiffness, condensation and super-element matrix.
#pragma once

#include <cstdint>

namespace zanto {

// Runs the substructure analysis. ierr: 0 on success; lowered by one for
// each failure reported.
void SUBSTR(std::int32_t* iwa, double* rwa, int& ierr);

}  // namespace zanto
