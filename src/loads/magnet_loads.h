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

// Adds the step's torque increment of every magnet as tangential forces on
// the nodes of both wheels into the step's nodal block (6 values per node).
//   T  target time; dt  nominal time step; ierr  negative on failure
void Load_Magnet(std::int32_t* iwa, double* rwa, double* cload, double T, double dt, int lpu,
                 int& ierr);

}  // namespace zanto
