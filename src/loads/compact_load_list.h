// The compact load list: the loaded items of each load case kept as lists.
#pragma once

#include <cstdint>

namespace zanto {

// Books the load-case arrays of the analysis and fills the compact load
// list. ierr: 0, -1 on failure.
void Inp_2050(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
