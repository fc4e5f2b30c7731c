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

// Capacity of a spud-can material column (TMAPA, word 50 the type: 8 sand,
// 9 clay) at the vertical plastic displacement up: the effective radius
// reff and the vertical capacity v0. A sand cone penetrates until its
// capacity meets the preload (word 1); a flat sand base (apex angle 90)
// takes the full radius and writes its capacity into word 1. Any other
// type leaves both outputs unchanged.
void SPUCAP(double* column, double up, double& reff, double& v0);

}  // namespace zanto
