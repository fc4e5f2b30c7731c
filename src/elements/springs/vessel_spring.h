// Spring model 6, the vessel spring: a linear 6 x 6 spring, mass and damping
// at the element's first node from the vessel's response record, turned to
// global axes by the element's rotation matrix. The phases Spring60 ..
// Spring63 are declared with the other spring models (spring_models.h).
#pragma once

namespace zanto {

// em (12 x 12) := the vessel mass of the record (words 114-149) in global
// axes at node 1, the rest zero, for the dynamic element mass. trot: the
// whole TROT. A failure: "*** ERROR IN Spring64 ***", ierr -1.
void Spring64(int iel, double* hist, double* em, const double* trot, int lpu, int& ierr);

}  // namespace zanto
