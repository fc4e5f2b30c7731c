// Distribution of a line load onto a vertical table of levels (the load
// profile of the nodal hydrodynamic loads).
#pragma once

namespace zanto {

// Adds a line load that varies linearly from q1 at height z1 to q2 at
// height z2 over a member of length L to a table of m levels: levels holds
// 4 reals per level with the height in word 1 (ascending); the shares go to
// word `column` (1..4) of the same level in table (4 reals per level; it may
// be the levels array itself). Between levels the trapezoid rule splits an
// interval's load onto its two bounding levels. A member entirely below the
// first or above the last level adds nothing; a horizontal one puts its
// whole resultant on the two levels around its height.
void Prof_Distrib(double z1, double z2, double L, double q1, double q2, const double* levels,
                  int m, int column, double* table);

// Three such loads along the same member at once, with the same result:
// load c (0..2) varies from q1[c] to q2[c] and goes to word column + c.
void Prof_Distrib3(double z1, double z2, double L, const double* q1, const double* q2,
                   const double* levels, int m, int column, double* table);

}  // namespace zanto
