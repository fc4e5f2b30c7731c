// Sea-surface elevation of the wave records by load type (SEALEV itself is
// declared in sea_surface_motion.h).
//
// Each per-type routine takes (t, wave record, point record (x, y, z, g),
// print unit, status) and returns the elevation above the still-water
// level. Each checks the load type of the record first: a wrong one writes
// "*** ERROR IN <name> ***" and "Illegal Load Type      : " with the type,
// lowers the status by 1 and returns 0 (not to be used).
#pragma once

#include <cstdint>

#include "loads/waves/sea_surface_motion.h"

namespace zanto {

// Airy elevation A' sin(omega t - phase - k x') of load type 1 (SEAL01) and
// of the underlying wave of load type 5 (SEAL05). A point whose gravity word
// is not positive is taken with g = 9.81.
double SEAL01(double t, const double* record, const double* point, int lpu, int& ierr);
double SEAL05(double t, const double* record, const double* point, int lpu, int& ierr);
// Stokes fifth-order elevation (load type 2).
double SEAL02(double t, const double* record, const double* point, int lpu, int& ierr);
// Stream-function elevation (load type 4).
double SEAL04(double t, const double* record, const double* point, int lpu, int& ierr);
// Data-set elevations of load types 6 and 7 and the visualisation grid of
// load type 11 (always 0 where it is defined).
double SEAL06(double t, const double* record, const double* point, int lpu, int& ierr);
double SEAL07(double t, const double* record, const double* point, int lpu, int& ierr);
double SEAL11(double t, const double* record, const double* point, int lpu, int& ierr);

// The sum of SEALEV over the listed records (1-based positions into W) whose
// load type is at most 1000, in list order. Failures are reported on the
// terminal (unit 6) and stop the run once the sum is complete.
double SeaLev_Sum(double t, const double* point, const double* W, const std::int32_t* list,
                  int n);

}  // namespace zanto
