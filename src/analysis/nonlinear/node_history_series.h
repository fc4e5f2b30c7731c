// Velocity averages and node histories of a dynamic run, one step at a
// time.
#pragma once

#include <cstdint>

namespace zanto {

// One moving-average step. IERR decremented on failure.
void Save_Avg00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// One history step. IERR decremented on failure.
void Stor_Hist00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
