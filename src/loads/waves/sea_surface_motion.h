// Sea-surface elevation of a wave record.
#pragma once

#include <cstdint>

namespace zanto {

// The sea-surface elevation above the still-water level of the wave record
// at the point record (x, y, z, g) and time, by the record's load type; 0
// for load types without an elevation (3, 10, 13 and above). A failure of
// the type's routine adds "*** ERROR IN SEALEV ***" and lowers the status
// by 1 (sea_surface_elevation.cpp).
double SEALEV(double time, const double* record, const double* point, int lpu, int& ierr);

}  // namespace zanto
