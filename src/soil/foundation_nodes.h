// The foundation-node manager, used in place of the prescribed-displacement
// input when foundation displacements are given. Not available in this
// build: it reports "FDIMAN is not available in this build" and fails with
// status -1.
#pragma once

#include <cstdint>

namespace zanto {

void FDIMAN(double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, std::int32_t* iwa,
            int nelin, int nmain, int nldcs, int nel, int nnp, int nma, int lpu, int& ierr);

}  // namespace zanto
