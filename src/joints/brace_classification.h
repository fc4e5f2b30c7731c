// Load-path classification of one brace of a tubular joint: the part of the
// brace load balanced by braces on the same side with opposite force (K), the
// part passed through the chord to braces opposite with force of the same
// sense (X), and the rest carried by chord bending (Y).
#pragma once

#include <cstdint>

namespace zanto {

// Room needed in the entry arrays for a joint of nb braces: a brace can
// produce up to nb - 1 K entries, nb - 1 X entries and one Y entry.
constexpr int jnt_max_entries(int nb) { return 2 * nb - 1; }

// Classifies brace jb (1-based) of a joint of nb braces.
//   joint   the joint values (1 chord diameter D, 2 wall T, 3 yield stress)
//   braces  nb brace rows of nv reals each (column 1 d, 3 theta, 4 x along
//           the chord, 5 and 6 direction in the chord section, 7 axial
//           force, 19 given gap of brace jb, used when above -1000)
//   sign    -1 for a force below 1e-10 in size, else the sign of the force
//   n       entry count; codes: per entry (type 1 K, 2 X, 3 Y; partner);
//           values: per entry (fraction of the brace load; gap). Both must
//           hold jnt_max_entries(nb) pairs.
// ierr is passed to the negligible-force test only.
void JNTTYP(const double* joint, int nb, int jb, const double* braces, int& sign, int& n,
            std::int32_t* codes, double* values, int nv, int lpu, int& ierr);

}  // namespace zanto
