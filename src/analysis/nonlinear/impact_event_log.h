// Impact event log: the ship-impact events recorded before each step.
#pragma once

#include <cstdint>

namespace zanto {

// Records the ship-impact events due before the step.
//   nev    in/out: number of events of the step
//   time   analysis time
//   ierr   out: nonzero on failure
void Event_Si(std::int32_t* iwa, double* rwa, int& nev, double time, int lpu, int& ierr);

}  // namespace zanto
