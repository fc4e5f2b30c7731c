// Ice loads of the model input: the ICELOAD records.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the nIceLoad ICELOAD records (ice shape, load type, material,
// parameters) into MPMPICLO, MPICELOA, TICELOAD and ELICEHIT, found by name.
void Pro_IceLoad(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 std::int32_t* iwa, double* rw, int nIceLoad, int MxElIce, int lpu, int& ierr);

// Starts an ice floe afresh: the floe node's displacements and the
// advancing state of the ice record back to their input, no contacts in
// ELICEHIT (MxElIce words per element) for the NEL elements.
void Ice_Reset(double* ice, double* elicehit, int mxelice, int nel, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, double* u);

}  // namespace zanto
