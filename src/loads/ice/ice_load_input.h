// Ice loads of the model input: the ICELOAD records, one drifting floe each,
// and the reset of a floe to its initial state.
#pragma once

#include <cstdint>

namespace zanto {

// The ICELOAD records of every load case (numbering 0: value 1 equal to the
// case's external number MEXLOA(i), else i) into TICELOAD (record j from
// MPICELOA(j), max(n, 35) words; MPMPICLO(i) the first record of load case
// i), each with a generated element (type 301, one node), node (all six
// freedoms fixed, at the floe's centre) and geometry (type 15: shape,
// diameter, thickness, third dimension) in the first free slots, all three
// numbered -(330000 + e). ELICEHIT (mxelice per element) is cleared. The
// work is traced on the terminal. Errors: "*** ERROR IN Pro_IceLoad ***"
// with the keyword and detail lines on lpu, ierr -1.
void Pro_IceLoad(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int nldcs, const std::int32_t* mexloa, int numbering, int nel, int nnp, int nge,
                 std::int32_t* mpmpiclo, std::int32_t* mpiceloa, double* ticeload, int nIceLoad,
                 int mxelice, double* elicehit, std::int32_t* mgetyp, double* tcrgeo, int mxgepr,
                 std::int32_t* mnpex, std::int32_t* melex, std::int32_t* mexgeo, double* tcoord,
                 std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* nboun,
                 const std::int32_t* mexmat, int nma, std::int32_t* meltyp, std::int32_t* melgeo,
                 std::int32_t* melmat, int lpu, int& ierr);

// Starts an ice floe afresh: the floe node's displacements and the
// advancing state of the ice record back to their input, no contacts in
// ELICEHIT (MxElIce words per element) for the NEL elements, and the random
// generator of the zone model back where it stood at the floe's first
// contact test, so that a replay repeats the loads.
void Ice_Reset(double* ice, double* elicehit, int mxelice, int nel, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, double* u);

}  // namespace zanto
