// The hydrodynamic and aerodynamic element input of a new analysis.
#pragma once

#include <cstdint>
#include <vector>

namespace zanto {

// Runs the hydrodynamic element data (TWLHYD, hydro_element_data.h), the
// further hydro and aero commands (hydro_aero_commands.h), the finishing
// passes, the added mass, the kinematics corrections, the pipe-flow
// densities and, when the model has wave data, the vertical load-profile
// tables. The coefficient tables and the irregular-wave table are not
// available in this build: input that needs them is refused before
// anything is written. Status -1 on failure,
// "*** ERROR IN Pro_Hydro_and_Aero ***" last.
void Pro_Hydro_and_Aero(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                        const std::int32_t* ilast, int lpu, int& ierr);

// The vertical load profile: nkinplot levels evenly from lo to hi (one
// level: their mean) into word 1 of each level's four words of WAVLOFOR and
// the process-wide level table; per node the two bracketing levels and their
// weights (levels (1, 1), weights (0, 0) outside [lo, hi]; both the last
// level with weights 0.5 at or above it); per element its profile code
// (1 beam, 11 beam with buoyancy formulation 1-4 or 6, 2 shell with pressure
// option 1 or 2, 0 none) and the beam length.
void KinCorr_Pts(int nel, int nnp, int nkinplot, double lo, double hi, const double* tcoord,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const std::int32_t* meltyp, const double* twlhyd, int mxhydp,
                 std::int32_t* mel2kin, double* tel2kin, std::int32_t* mnp2kin, double* tnp2kin,
                 double* wavlofor);

// The levels of the last load profile set up.
const std::vector<double>& load_profile_levels();

// Added mass per unit length of every wet element below the still-water
// level into ADMA words 2 and 3: (Cm - 1) rho pi D^2 / 4 when Cm > 1, plus
// the internal fluid of a flooded element; a negative sum is set to 0 with
// a warning.
void ADD_MASS(int nel, std::int32_t* mstru, double* adma, int mxadpr, const std::int32_t* melex,
              const double* twlhyd, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* tcoord, const double* ecc, int nwecc,
              int mxhydp, int lpu, int& ierr);

}  // namespace zanto
