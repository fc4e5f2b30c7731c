// Hinge-to-element conversion: every hinged beam end replaced by a short
// spring element.
#pragma once

#include <cstdint>

namespace zanto {

// Converts all qualifying beams; iext 0 when the element arrays hold
// external material, geometry and eccentricity numbers. ierr -1 on failure.
void MOD_0114(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
              const std::int32_t* ilast, int iext, int lpu, int& ierr);

}  // namespace zanto
