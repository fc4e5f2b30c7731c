// Joint-can geometry: at a tubular joint the chord is often thickened over a
// short length, the can. These routines measure the chord length left
// beyond the point where a brace axis meets the chord wall, and how far the
// can's tube section continues along the chord.
#pragma once

#include <cstdint>

namespace zanto {

// Chord-side measures at joint node n with chord elements a and b and brace
// v, for a chord wall at height r above the chord axis. For side a (and
// likewise b): the end points of a (6, end 1 at the joint) and of v in a's
// axes (x from the joint along a, v's far end in the x-z plane, origin at the
// joint node), a's far node, and a's length less x*, the local x at which
// the brace axis reaches height r. Ends that cannot be taken, axes that
// cannot be formed, or a brace at constant height in a side's axes (no x*):
// a blank line and "  *** ERROR IN MSC_0091  ***" on lpu, ierr -1, outputs
// not all set.
void MSC_0091(int n, int a, int b, int v, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* ecc, const double* tcoord, double r,
              double* a_points, double* va_points, int& a_far, double& a_rest, double* b_points,
              double* vb_points, int& b_far, double& b_rest, int lpu, int& ierr);

// Where the can section (geometry gc: diameter value 2, thickness value 3)
// ends beyond chord element a, walking from a's far node n0 through the pipe
// beams that continue the chord: the first element of another section and
// the distance from n0 to where it starts; element 0 when the can section
// runs on for ten can diameters or more, or when no pipe beam continues the
// chord; else the last can element passed and the distance to its far end.
void CANBRC(int a, int n0, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const std::int32_t* melgeo, const double* tcrgeo,
            int mxgepr, const std::int32_t* mgetyp, const double* tcoord, int nel, int gc,
            int& element, double& distance, int lpu);

// The pipe diameter of element e at its end at node n: value 6 of its
// section values g when n is its second node and that value is at least
// 1e-6, else value 2.
double TUBDIA(int e, int n, const double* g, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc);

}  // namespace zanto
