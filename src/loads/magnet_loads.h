// Magnet loads: the torque of dual wheel magnets and the clearance between
// their wheels.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Brings the magnets up to date after an iteration; the instruction "I"
// (initialisation) does nothing.
//   instr  the instruction ("I", "UPD"); len  its length
//   ierr   out: negative on failure
void LOA_4200(std::int32_t* iwa, double* rwa, std::string_view instr, int len, int lpu, int& ierr);

}  // namespace zanto
