// The wind-mill section of the input print: the tower line of the wake
// calculation, hub node, wind vane, correction factors and switches of the
// rotor loads, and the blade elements with radius, chord position and
// twist.
#pragma once

#include <cstdint>

namespace zanto {

// Prints the wind-mill data when WMILLDAT value 1 is at least 1 and the
// blade elements when nbladelm is at least 1. Values 13 (hub node) and 22,
// 23 (wake tower nodes) of WMILLDAT are external node numbers and stay so:
// the rotor loads and the controllers look them up themselves. A unit of 0
// or below prints nothing. The status is not set.
void Pri_WindMill(double* wmilldat, int mxmillpr, const std::int32_t* mblade,
                  const std::int32_t* mpmblade, int nblade, const double* tblade,
                  const std::int32_t* mptblade, int nbladelm, const std::int32_t* mnpex,
                  const std::int32_t* melex, const double* tcoord, int nnp, int lpu, int& ierr);

}  // namespace zanto
