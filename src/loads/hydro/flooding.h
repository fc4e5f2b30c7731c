// Filling ratio of flooded members.
#pragma once

namespace zanto {

// The filling ratio at time t of a flooded element with hydrodynamic column
// twlhyd, by its fill mode, the time histories timhst (mxthst values each)
// at hand; -1 for a mode it does not know.
double Flood_Ratio(double t, const double* twlhyd, const double* timhst, int mxthst, int lpu,
                   int& ierr);

}  // namespace zanto
