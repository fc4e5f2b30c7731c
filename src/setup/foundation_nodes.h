// The foundation-node manager: runs the forced-displacement input for
// foundation nodes, stores the new counts and re-lays the load arrays out
// when the model grew.
#pragma once

#include <cstdint>

namespace zanto {

// nelin and nmain are the driver's running numbers of elements and
// materials, increased by what the input adds; nel, nnp, nma the model
// counts. Status -1 with " * ERROR   IN ROUTINE FDIMAN  -  ".
void FDIMAN(double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, std::int32_t* iwa,
            int& nelin, int& nmain, int nldcs, int nel, int nnp, int nma, int lpu, int& ierr);

}  // namespace zanto
