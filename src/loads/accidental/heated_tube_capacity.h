// The capacity of a heated tube under internal pressure, for the fire check.
#pragma once

#include <cstdint>

namespace zanto {

// ratio := the yield ratio of the tube element iel under the pressure of the
// load record (value 1 the pressure, value 2 its time history, value 3 the
// target column) at time t with the reduced yield stress fy: the hoop stress
// x = F R / c (R half of geometry entry 1, c entry 3) against fy
// (Loa_YieldRatio). The pressure F is stored in the target table (row width
// mxtarget) at the element, column 1 or the record's column. ratio 1.0 for
// an element that is no tube. A failing time function stores
// "*** ERROR IN LOA_0131 ***" in the message store and sets ierr -1.
void LOA_0131(int iel, const double* record, double t, const double* timhst, int mxthst,
              double* target, const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
              const std::int32_t* mgetyp, double fy, double& ratio, int mxtarget, int lpu,
              int& ierr);

// sqrt(a^2 - 0.75 x^2) / a, the share of the yield stress a left in the
// axial direction beside the hoop stress x; 1e-6 once a - 0.8660254 x is not
// above 1e-6.
double Loa_YieldRatio(double x, double a);

}  // namespace zanto
