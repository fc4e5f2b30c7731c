// Weld-line stresses of a stored step on the label file of the weld lines.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the block of weld-line stresses of the step (load combination
// ilcomb, load level curlod). ierr: 0 or -1.
void WldLin00(std::int32_t* iwa, double* rwa, int ilcomb, double curlod, int lpu, int& ierr);

}  // namespace zanto
