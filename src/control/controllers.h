// Control systems that act on the structure during the analysis.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// With the mode "INI" initialises every controller of the model from its
// control data. ierr non-zero on failure.
void CTR_0100(std::int32_t* iwa, double* rwa, std::string_view mode, int len, int lpu, int& ierr);

}  // namespace zanto
