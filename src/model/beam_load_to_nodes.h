// Nodal loads of a beam load that varies linearly along the beam.
#pragma once

namespace zanto {

// f (12 reals: force and moment at end 1, then at end 2, global axes) :=
// the consistent end loads of the line load q (6 reals: per unit length at
// end 1, then at end 2, global components) on the beam from end 1 to end 2
// = end 1 + (dx, dy, dz). With L the length, A = q1/20 + q2/30 and
// B = q1/30 + q2/20: forces L(0.35 q1 + 0.15 q2) and L(0.15 q1 + 0.35 q2),
// moments L (d x A) and -L (d x B), which are the fixed-end moments of the
// load for a beam in any direction; the twelve values are in equilibrium with
// the load. lpu and ierr are not used.
void WSUM35(double dx, double dy, double dz, const double* q, double* f, int lpu, int& ierr);

}  // namespace zanto
