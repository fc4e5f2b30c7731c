// Hot-spot stresses of the shell elements on weld lines after a converged
// step.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the hot-spot stresses of every weld element into values 21 to 23 of
// its result rows.
//   nel, melex, mpmnpc       element count, external numbers, node pointers
//   telres, melres, nwmnpc   result table, its rows per element, its rows
//   mwlelm, mpmwlelm         the element behind each weld element
//   neresshl                 shell result columns
//   melweld                  weld line of each element (>= 1: a weld element)
//   meth, scale, angle       "iF2SMeth", "F2SStScl", "iF2SAng"
//   ierr                     left as it was on success; -1 on failure
void MOD_4033(int nel, const std::int32_t* melex, const std::int32_t* mpmnpc, double* telres,
              const std::int32_t* melres, int nwmnpc, const std::int32_t* mwlelm,
              const std::int32_t* mpmwlelm, int neresshl, const std::int32_t* melweld, int meth,
              double scale, int angle, int lpu, int& ierr);

}  // namespace zanto
