// Ice loads of the model input: the ICELOAD records.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the nIceLoad ICELOAD records (ice shape, load type, material,
// parameters) into MPMPICLO, MPICELOA, TICELOAD and ELICEHIT, found by name.
void Pro_IceLoad(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 std::int32_t* iwa, double* rw, int nIceLoad, int MxElIce, int lpu, int& ierr);

}  // namespace zanto
