// Spring dampers: the damping forces of one damped element.
#pragma once

#include <cstdint>

namespace zanto {

// Adds the damping forces of element iel into the nodal block cload (6 per
// node): from the velocities of its nodes vel (6 per node, in node order),
// its axes trot (9), its damping column of SPRDMP, the dependencies
// (MPDMPDEP / DAMPDEP evaluated at `time`) and its local displacements ul
// (12). Status -1 on failure.
void Damp02(int iel, const double* vel, const double* trot, const double* column,
            const std::int32_t* mpdmpdep, const double* dampdep, double time, const double* ul,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* cload, int lpu,
            int& ierr);

// The forces of all spring dampers from the current velocities, added to the
// step's nodal block cload (6 per node). The status is lowered on failure.
void Load_Damp(std::int32_t* iwa, double* rwa, double* cload, int nel, int flag, int lpu,
               int& ierr);

}  // namespace zanto
