// The linear-mode ("force to stress") analysis: unit load cases solved on the
// stiffness of the first assembly, hot-spot stresses of the weld-line shells
// collected per case, and the tables and command package for the fatigue
// program written. The run ends after it.
#pragma once

#include <cstdint>

namespace zanto {

// Linear-mode analysis driver.
//   iwa, rwa  the work array as integers and as reals
//   lpu       print unit
//   ierr      -1 on failure, otherwise left as passed
void Linear_Mode(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
