// The capacity of a heated tube under internal pressure, for the fire check.
#pragma once

#include <cstdint>

namespace zanto {

// ratio := the yield ratio of the tube element iel under the pressure of the
// load record (value 1 the pressure, value 2 its time history, value 3 the
// target column) at time t with the reduced yield stress fy; the pressure is
// stored in the target table (row width mxtarget). ratio 1.0 for an element
// that is no tube.
void LOA_0131(int iel, const double* record, double t, const double* timhst, int mxthst,
              double* target, const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
              const std::int32_t* mgetyp, double fy, double& ratio, int mxtarget, int lpu,
              int& ierr);

}  // namespace zanto
