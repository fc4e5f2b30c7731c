// Whether an element's line load follows the element (a corotational load,
// COROLOAD): the load is then taken in the element's own axes at every
// step, instead of being turned from global axes by the element's current
// rotation.
#pragma once

#include <cstdint>

namespace zanto {

// Element iel (1-based) in the current load-control entry ilcomb: a load
// case (iccombsw 0: ilcomb is its external number, looked up in MEXLOA) or
// a combination (iccombsw non-zero: its load cases are MCOMB(1..3,
// ilcomb), 4 integers a combination). A load case's flag is its MLOTYP
// entry (one block of nel codes per internal load case, code 1: follows).
// A combination's load follows when every one of its load cases that
// loads the element's line (a non-zero block of DLOADI, 6 reals an element
// after the step's block 0; nullptr: every case counts) is flagged, and at
// least one is. Never in a run controlled by periods (newlty non-zero).
bool corotational_line_load(int iel, int ilcomb, int iccombsw, int newlty,
                            const std::int32_t* mlotyp, const std::int32_t* mexloa,
                            const std::int32_t* mcomb, const double* dloadi, int nldcs, int nel);

}  // namespace zanto
