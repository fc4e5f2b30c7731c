// Energy bookkeeping of a converged step.
#pragma once

#include <cstdint>

namespace zanto {

// Books the energies of the step. ierr: nonzero on failure.
void ENG000(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
