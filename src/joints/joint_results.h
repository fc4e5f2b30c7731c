// Joint connection results of a converged step.
#pragma once

#include <cstdint>

namespace zanto {

// Stores the joint connection results of the step in CONNRES (one record
// of MxConRes reals per connection). A model without joint connections
// ("nConnect" below 1) has nothing to store; the arrays are looked up all the
// same. A missing array or parameter, or arrays not booked for nConnect
// connections, store "*** ERROR IN Jnt_Res00 ***".
//   ierr   left as it was on success; -1 on failure
void Jnt_Res00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
