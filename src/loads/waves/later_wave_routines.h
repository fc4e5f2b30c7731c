// Routines of the wave and current loads that later parts of the program
// provide. Until they exist each one reports "<NAME> is not available in
// this build" on the print unit and fails (status -1); only input that needs
// them reaches them.
#pragma once

#include <cstdint>

namespace zanto {

// Books and fills the control arrays of the irregular-wave kinematics table
// in the record work area `area`, from the record's own input values.
void LOAI07a(std::int32_t* area, const double* values, double* record, const std::int32_t* ctx,
             int lpu, int& ierr);

// Builds the coupling store of the surface exchange in the record work area
// `area` (fluid_structure_coupling.h; built): the parameter store, the
// surface geometry read from the file on unit ctx(3) (LWAVE1) and the
// surface elements of each structural element; units ctx(1..5) are kept as
// LTI, LTO, LWAVE1..3. A failure: "*** ERROR IN FSIOPN ***", status -1.
void FSIOPN(std::int32_t* area, int nel, int nnp, const std::int32_t* ctx, int lpu, int& ierr);


}  // namespace zanto
