// The spud-can element (type 181): the footing of a jack-up leg on the soil.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Performs one instruction (40 characters) for element iel. w1, w2 and w3
// are argument words whose meaning depends on the instruction (stiffness
// instructions: w1 returns the element's degrees of freedom, 6 per node, and
// work its matrix; "**Full increment**": ITER, the failure code, dRMin;
// "**Elastic unloading ?**": w1 the answer; "**Scale increment**": the
// failure code, ITMAX, the step factor; "**Update totals**": ITER, unused,
// the step factor). work is a real work vector. ierr:
// negative on failure.
void SPUCEL(std::int32_t* iwa, double* rwa, std::string_view instr, int iel, int& w1, int& w2,
            double& w3, double* work, int lpu, int& ierr);

}  // namespace zanto
