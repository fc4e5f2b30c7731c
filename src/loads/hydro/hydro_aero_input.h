// The hydrodynamic and aerodynamic element input of a new analysis.
#pragma once

#include <cstdint>

namespace zanto {

// Runs the hydrodynamic element data, the further hydro and aero commands,
// the coefficient tables, the irregular-wave table and the load-profile
// tables. A model without any of that input (none of its keywords, no wave
// data, pipe flow, kinematics correction or irregular wave) needs none of
// them and is left as it is; any such input is not available in this build.
void Pro_Hydro_and_Aero(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                        const std::int32_t* ilast, int lpu, int& ierr);

}  // namespace zanto
