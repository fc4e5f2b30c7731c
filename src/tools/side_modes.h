// Side modes of the program, chosen on the command line instead of the
// analysis: "convert", "dynres" and "soil".
#pragma once

#include <cstdint>

namespace zanto {

// The "convert" mode, which the program reserves but does not provide:
// writes a three-line box saying so on the terminal and returns 1. The
// arguments are not used.
int MRLCON(std::int32_t* iwa, double* rwa, int nwiwa);

// The "dynres" mode: a menu over the dynamic-results file. Returns 0 after
// "Terminate", -1 after a failed operation.
int DynRes_Menu(std::int32_t* iwa, double* rwa, int nwiwa);

// The "soil" mode: the soil-data file converter. Returns 0 after a completed
// conversion, negative on failure.
int SoilConv00();

}  // namespace zanto
