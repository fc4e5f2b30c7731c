// The spud-can element (type 181): the footing of a jack-up leg on the soil.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Performs one instruction (40 characters) for element iel. w1, w2 and w3
// are argument words whose meaning depends on the instruction:
//   "**Calculate stiffness**", "**Recall stiffness**": w1 returns the
//     element's degrees of freedom (6), w2 the iteration counter, work the
//     matrix to fill (the plastic-state flag is the element's MMFAIL word);
//   "**Full increment**": w1 the iteration counter, w2 the plastic-state flag;
//   "**Elastic unloading ?**": w1 the answer (set to 1), w3 the load-factor
//     increment;
//   "**Scale increment**": w1 the plastic-state flag, w2 the force-update
//     switch, w3 the step factor (out);
//   "**Update totals**": w1 the iteration counter, w3 the step factor;
//   "**Internal forces**": work the six-value global vector to add to;
//   "**Update material status**": w1 the plastic-state flag (in and out).
// An unknown text prints "** UNKNOWN INSTRUCTION: **" and leaves ierr as it
// is; a failing routine adds the handler's lines and lowers ierr by 1.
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
