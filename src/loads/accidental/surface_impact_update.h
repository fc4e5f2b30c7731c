// Surface-impact dent curves during the analysis: their scale against the
// measured dent and the hand-over of a new curve to the contact element's
// history data.
#pragma once

#include <cstdint>

namespace zanto {

// The new scale of a dent curve (seven (force, displacement) pairs in
// curve, forces multiplied by the new scale in place): the current scale
// (at least 0.1) blended 0.9 : 0.1 with the ratio of the reference force
// (the larger of the contact force fc and the largest so far fmax) to the
// curve's force at the dent depth w (a ratio below 0.1 counts as 0.1).
// Without a force or a dent the scale stays and the curve is unchanged.
void SurfImp_Scale(double fc, double w, double* curve, double fmax, double scale, double& new_scale,
                   int& npoints, int lpu, int& ierr);

// The curve row (1.0, k0, n, n (force, displacement) pairs) into the
// element's history record hist: the points after the origin normalised by
// the first force f0, shifted to plastic displacements with the initial
// stiffness; k, the point count, f0 and the largest force at values
// p + 11 .. p + 14 (p = value 2 - 1), the points from value (value 7) on.
// A zero first displacement: "*** Error in Spring7_UpdCrv ***" and
// "*** Illegal Points. Zero Displacement: " on lpu, ierr lowered by 1.
void Spring7_UpdCrv(double* hist, const double* row, int lpu, int& ierr);

}  // namespace zanto
