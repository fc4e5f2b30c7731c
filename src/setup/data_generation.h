// Data generation: the derived model data built after the input (equation
// numbers, section properties, element systems, masses) and the element state
// the first load step starts from, for a new analysis and for a restart.
#pragma once

#include <cstdint>

namespace zanto {

// Data generation after input. ierr: set to 0 at entry; positive on failure.
void DTGEND(std::int32_t* iwa, double* rwa, int& ierr);

// Data generation of a new analysis before the analysis loop (element
// transformations, initiation, loads, imperfections). lpu: print unit.
// ierr: 0 on success, nonzero on failure.
void DTGENI(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Data generation when a stored step is restarted (element pointers,
// imperfections, node rotations). ierr: 0 on success, nonzero on failure.
void DTGENR(std::int32_t* iwa, double* rwa, int& ierr);

// The node of every eccentricity entry (iexnp, necc entries), from the
// element ends that name it (melecc beside mnpc, through mpmnpc of nel
// elements): an entry named at the ends of one node turns with that node;
// one named at several nodes, or by none, gets 0 and keeps its offset.
void eccentricity_nodes(int nel, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                        const std::int32_t* melecc, int necc, std::int32_t* iexnp);

}  // namespace zanto
