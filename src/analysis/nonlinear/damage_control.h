// Damage control before each load step.
#pragma once

#include <cstdint>

namespace zanto {

// Damage control of the step.
//   ilcomb   current load combination
//   curlod   current load level
//   time     analysis time
//   iarcbc   arc-length word of the step
//   ierr     out: nonzero on failure
void DamCtr_00(std::int32_t* iwa, double* rwa, int ilcomb, double curlod, double time, int iarcbc,
               int lpu, int& ierr);

}  // namespace zanto
