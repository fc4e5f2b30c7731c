// The cross-section record of an arbitrary open plate section: points
// (y, z), plate segments between two points, and one thickness per segment.
//
// Long form (reals; npt points, nseg segments; 2 + 2*npt + 3*nseg values):
//   1 npt, 2 nseg, then y1, z1, y2, z2, ... of the points, then the thickness
//   of each segment, then the first and second point number of each segment
//   as pairs.
// Compact form (1 + npt + nseg values): each value holds a pair of
//   single-precision reals in its 8 bytes: value 1 (npt, nseg); value 1+i
//   (y_i, z_i); value 1+npt+j (thickness_j, 1000*first_j + second_j). Point
//   numbers in the compact form are below 1000.
//
// Unpacking tells the forms apart by the first two values: when either, as
// the nearest integer, lies outside 1..200 the record is in the compact form.
// The output arrays must hold 2*npt reals (points), nseg reals (thicknesses)
// and 2*nseg integers (point pairs); unpacking never gives more than 200
// points or segments.
#pragma once

#include <cstdint>

namespace zanto {

inline constexpr int kArbitraryMaxPoints = 200;
inline constexpr int kArbitraryMaxSegments = 200;

// mode 1: packs npt points, nseg thicknesses and point pairs into the long
// form at the start of the record; mode 2: unpacks a record of either form
// into the arrays and sets npt and nseg. Other modes do nothing.
void ARBGEO(double* record, double* points, double* thick, std::int32_t* pairs, int& npt,
            int& nseg, int mode);
// The same for the compact form: mode 1 packs, mode 2 unpacks. A compact
// record whose counts lie outside 0..200 unpacks as no points and no segments.
void ARBCPX(double* record, double* points, double* thick, std::int32_t* pairs, int& npt,
            int& nseg, int mode);

}  // namespace zanto
