// The spud-can footing element (type 181).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Performs instruction INSTR for spud-can element IEL; the meaning of the
// argument words W1, W2 and W3 depends on the instruction ("**Update
// totals**": ITER, unused, the step factor). IERR negative on failure.
void SPUCEL(std::int32_t* iwa, double* rwa, std::string_view instr, int iel, int& w1, int& w2,
            double& w3, double* work, int lpu, int& ierr);

}  // namespace zanto
