// Load vector of a step or iteration and the unbalanced force.
#pragma once

#include <cstdint>

namespace zanto {

// Builds the load vector of the step (iter = 0) or of the iteration into DR.
// ierr: nonzero on failure.
void LOAD(std::int32_t* iwa, double* rwa, int iter, int lpu, int& ierr);

// Unbalanced force of the step. ierr: 0, 1 on failure.
void UNBAL(std::int32_t* iwa, double* rwa, int& ierr);

}  // namespace zanto
