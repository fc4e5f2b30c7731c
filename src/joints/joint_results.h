// Joint connection results of a converged step.
#pragma once

#include <cstdint>

namespace zanto {

// Stores the joint connection results of the step. A model without joint
// connections ("nConnect" below 1) has nothing to store and succeeds; the
// connection results themselves are not part of this build, so a model with
// connections is reported ("Jnt_Res00 is not available in this build").
//   ierr   left as it was on success; -1 on failure
void Jnt_Res00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
