// Dynamic stall of rotor-blade sections: a separation-lag model of the lift.
#pragma once

#include <cstdint>

namespace zanto {

// Appends the dynamic-stall table to the coefficient record (ELMCOEFF,
// mxcoefpr words per element) of the element of every blade element, once
// at the first wind evaluation. A table that does not fit fails:
// "*** ERROR IN LOA_2400 ***" in the message store, ierr -1.
void LOA_2400(double* elmcoeff, int mxcoefpr, const std::int32_t* mblade,
              const std::int32_t* mpmblade, int nbladelm, int lpu, int& ierr);

// One time step of the separation lag model at angle alpha for the blade
// record `coef`: the new separation value from fprev and the lift
// coefficient cl replaced.
void DynStall_Step(double alpha, const double* coef, double fprev, double dt, double u,
                   double& fnew, double& cl, int lpu, int& ierr);

}  // namespace zanto
