// The loads of the environmental load cases at the target time of a step:
// waves and current, wind, ice. Each refreshes the nodal and element blocks
// of its load case and sets the status negative on failure.
#pragma once

#include <cstdint>

#include "loads/environment/wind_ice_case_loads.h"

namespace zanto {

// The wave and current loads of one load case at TIME as increments against
// the totals of its previous evaluation: walopr the wave record store, list
// (n entries) the 1-based positions of the case's records in it; rinc (6 per
// node) and dinc (6 per element) receive the nodal and element-intensity
// increments; tprev the time at the start of the step; idynsw 1 in a
// dynamic analysis, 0 from the maximum-wave search. NewLoad00 may set the
// named parameter "iStop" to 1 to end the load sequence.
void NewLoad00(std::int32_t* iwa, double* rwa, double* walopr, const std::int32_t* list, int n,
               double* rinc, double* dinc, int nnp, int nel, double tprev, double time,
               int idynsw, int lpu, int& ierr);
// The stored kinematics history brought into time order: entry MSTOSWAP(i)
// of STORTIME, STORWAVE and, for each of the nstornnp stored nodes, of its
// 6 x nstohist blocks of STORVEL and STORACC goes to entry i of histtime,
// histwave, histvel and histacc. While the store fills (free positions at
// the end of MSTOSWAP) the instants stored so far lead and the rest is 0.
void StoHist_Order(std::int32_t* iwa, double* rwa, int nstohist, int nstornnp, double* histtime,
                   double* histwave, double* histvel, double* histacc, int lpu, int& ierr);
}  // namespace zanto
