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

// Sets up the fluid-structure coupling in the record work area: reads the
// surface geometry file again and opens the exchange files.
void FSIOPN(std::int32_t* area, int nel, int nnp, const std::int32_t* ctx, int lpu, int& ierr);

// The factor of a current station field at the point (a, b) of its plane,
// from the four nearest stations (inverse-distance weights); `stations` is
// the field's data after its option and two counts na, nb.
double Curr_Near4(double a, double b, const double* stations, int na, int nb, int lpu, int& ierr);


}  // namespace zanto
