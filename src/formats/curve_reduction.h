// Small routines shared by the structure-file readers: the reduction of a
// piecewise-linear curve while it is read, the node-to-node part of an
// eccentric beam, and the hydrostatic pressure on a plate or shell element.
#pragma once

#include <cstdint>

namespace zanto {

// Copies the p points of src (dependent value first, independent second)
// into dst (2p reals) and removes the inner points at which the slope does
// not change (relative tolerance 1e-6); point 1, the last point and the
// origin (the last point whose two values are both below 1e-20) stay. p
// returns the number kept; removed places are set to 0.0. A segment whose
// independent value changes by less than 1e-20 leaves the copy as it is.
// More than 10000 points: the error lines, ierr -1, dst holds the copy.
void MSC_0093(int& p, const double* src, double* dst, int lpu, int& ierr);

// The length, along the eccentric axis of element iel, of the part between
// its two nodes: (s2 - s1) * L with L the distance of the eccentric ends and
// s1, s2 the positions of the nodes along that axis. A failure of the end
// coordinates lowers ierr (the caller then uses the node distance).
double PRJLEN(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* ecc, const double* tcoord, int lpu,
              int& ierr);

// Hydrostatic pressure on element iel below the water level zw: with d = zw
// minus the mean z of its nodes, -d * rho * 9.81 for side 1 and +d * rho *
// 9.81 for side 2 when d > 0; 0 above the level, for fewer than three nodes
// and for any other side.
double HYDPRS(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double rho, int side,
              double zw, const double* tcoord, int lpu, int& ierr);

}  // namespace zanto
