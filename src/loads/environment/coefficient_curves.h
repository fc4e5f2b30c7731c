// Flow coefficient curves of elements: the tangential, drag, lift and
// moment coefficients of an element's coefficient record at a flow angle.
#pragma once

namespace zanto {

// The four coefficients (tangential, drag, lift, moment) of the element's
// ELMCOEFF record at the angle in degrees, and their slopes per radian.
// ierr = -1 on failure.
void LOA_2013(double angle, const double* record, double* values, double* slopes, int lpu,
              int& ierr);

}  // namespace zanto
