// The direction of a flow vector in the cross-section plane of an element.
#pragma once

namespace zanto {

// local := t * v (t the element's 3 x 3 transformation, column by column,
// rows the local axes) and angle := the angle of (local2, local3) in the
// element's y-z plane in degrees, from the -y axis towards +z, within
// -180 to 180.
void LOA_2011(const double* v, const double* t, double* local, double& angle, int lpu, int& ierr);

}  // namespace zanto
