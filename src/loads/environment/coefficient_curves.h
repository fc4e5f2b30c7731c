// The flow-angle coefficient curves of an element (tangential, drag, lift
// and moment coefficients).
#pragma once

namespace zanto {

// The four coefficients of the element coefficient record `record` at the
// flow angle (degrees) in values, their slopes per radian in slopes. ierr -1
// on failure.
void LOA_2013(double angle, const double* record, double* values, double* slopes, int lpu,
              int& ierr);

}  // namespace zanto
