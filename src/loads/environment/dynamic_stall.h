// Dynamic stall of rotor-blade sections.
#pragma once

namespace zanto {

// One time step of the separation lag model at angle alpha for the blade
// record `coef`: the new separation value from fprev and the lift
// coefficient cl replaced.
void DynStall_Step(double alpha, const double* coef, double fprev, double dt, double u,
                   double& fnew, double& cl, int lpu, int& ierr);

}  // namespace zanto
