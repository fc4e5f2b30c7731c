// Services of the model input processing that the data generation uses: the
// list of nodes with mass (MASNOD, with the masses of the model input) and
// the equation status of shell-ring nodes.
#pragma once

#include <cstdint>

#include "formats/merla/merla_model_input.h"

namespace zanto {

// The equation status codes of the surface nodes of the shell rings
// (0, 0, 1, 1, 1, 0 for every node but the first of each ring element);
// status -1 on a node-count mismatch.
void UPMSC(const std::int32_t* mshpar, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
           std::int32_t* msc, int nshell, int nel, int work, int lpu, int& ierr);

}  // namespace zanto
