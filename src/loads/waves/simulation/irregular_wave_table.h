// The irregular-wave kinematics table of load type 7: the sea simulated once
// before the analysis at every wave-kinematics point of the hydrodynamically
// loaded beams and at every node of a square surface grid around the
// structure, cut into time blocks and written block by block to the
// permanent file ".irrwav2".
//
// The load case keeps its own named-array set (SET: integer words, its real
// arrays single precision, "SP"); its store MSTRU holds the table's
// parameters. Model arrays as the analysis keeps them.
#pragma once

#include <cstdint>

namespace zanto {

// Builds the table and both files. IWA, RWA the analysis's work array (its
// store supplies EndTime; the simulation runs in the scratch array MSCRA
// booked there, which the caller releases); ICRPRE the integer-coded result
// prefix; MPIRRW(NEL + 1) receives each element's first point. Status 0 or
// -1.
void LoaI07_00(std::int32_t* iwa, double* rwa, const std::int32_t* icrpre, std::int32_t* set,
               int nel, std::int32_t* mpirrw, const double* twlhyd, int mxhydp,
               const double* tcoord, const double* ecc, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const std::int32_t* melecc,
               const std::int32_t* meltyp, int nnp, int lpu, int& status);

// Coordinates of the kinematics points of every element into COOIRR (x, y,
// z a point, single precision) and each element's first point into MPIRRW.
void LOAI07c(int nel, std::int32_t* mpirrw, float* cooirr, const double* twlhyd, int mxhydp,
             const double* tcoord, const double* ecc, const std::int32_t* mnpc,
             const std::int32_t* mpmnpc, const std::int32_t* melecc,
             const std::int32_t* meltyp, int lpu, int& status);

// The kinematics records of the temporary file (SCRA, NIPLOC points with
// their whole histories) into the time blocks of WAVKIN, each stored as
// record b on LWAVE2. SIMSET is the simulation's set.
void Loai07d(std::int32_t* simset, std::int32_t* set, int nwavsto, int niptot, int niploc,
             int nwkstep, int nwkstepl, int nrec, int lwave1, int lwave2, int lpu, int& status);

// The same for the grid elevations (ELVSCR records of NGRIDLOC nodes) into
// SEAELV.
void Loai07e(std::int32_t* simset, std::int32_t* set, int nwavsto, int ngridtot, int ngridloc,
             int nwkstep, int nwkstepl, int nrec, int lwave1, int lwave2, int lpu, int& status);

}  // namespace zanto
