// Sea-surface elevation of a wave record and vessel motion from response
// tables.
#pragma once

#include <cstdint>

namespace zanto {

// The sea-surface elevation above the still-water level of the wave record
// at the point record (x, y, z, g) and time, by the record's load type; 0
// for load types without an elevation (3, 10, 13 and above). A failure of
// the type's routine adds "*** ERROR IN SEALEV ***" and lowers the status
// by 1 (sea_surface_elevation.cpp).
double SEALEV(double time, const double* record, const double* point, int lpu, int& ierr);

// The motion of local degree of freedom k (1..6) of a point (3 reals)
// between the times t and T, from the response tables of vessel iv
// (RAORW / MPRAORW), its heading (VESSDIR, 2 words a vessel) and position
// (VESSPOS, 6 reals a vessel), with gravity g.
double RAO_Motion(int iv, int k, const double* point, double t, double T, const double* RAORW,
                  const std::int32_t* MPRAORW, const std::int32_t* VESSDIR, const double* VESSPOS,
                  double g, int lpu, int& ierr);

}  // namespace zanto
