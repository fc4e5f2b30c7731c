// Sizing of the shell super-element model from the input. Not available in
// this build: it reports "KMBPAR is not available in this build" and fails
// with status -1.
#pragma once

#include <cstdint>

namespace zanto {

void KMBPAR(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* mstru, int lpu, int& ierr);

}  // namespace zanto
