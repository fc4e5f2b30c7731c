// Ship-impact contact during a time-controlled run: the contact forces of
// all impact definitions for a step, their change into the step load and
// the update of the impact velocities.
#pragma once

#include <cstdint>

namespace zanto {

// Contact forces of the step into HITFOR / MHITFO at the time `time` (dt
// the step); penetration := the negated contact gap; nhitfo and nsirec the
// contact-node and contact-record counts (in/out). Status -1 on failure.
void SI_Impact(std::int32_t* iwa, double* rwa, double time, double dt, double& penetration,
               int& nhitfo, int& nsirec, int lpu, int& ierr);
// Adds the change of the contact forces (current minus previous) into the
// step's nodal block and keeps the current list. Status -1 on failure.
void SI_LoadUpd(std::int32_t* iwa, double* rwa, double* cload, int nhitfo, int lpu, int& ierr);
// Updates the structure velocities at the impact points.
void SI_Velo(std::int32_t* iwa, double* rwa, double dt, int lpu, int& ierr);

}  // namespace zanto
