// Data generation: the derived model data built after the input (equation
// numbers, section properties, element systems, masses) and the element state
// the first load step starts from, for a new analysis and for a restart.
#pragma once

#include <cstdint>

namespace zanto {

// Data generation after input. ierr: set to 0 at entry; positive on failure.
void DTGEND(std::int32_t* iwa, double* rwa, int& ierr);

// Data generation of a new analysis before the analysis loop (element
// transformations, initiation, loads, imperfections). lpu: print unit.
// ierr: 0 on success, nonzero on failure.
void DTGENI(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Data generation when a stored step is restarted (element pointers,
// imperfections, node rotations). ierr: 0 on success, nonzero on failure.
void DTGENR(std::int32_t* iwa, double* rwa, int& ierr);

}  // namespace zanto
