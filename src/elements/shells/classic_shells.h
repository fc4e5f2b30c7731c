// The classic-route membrane element (type 9) and joint-flexibility element
// (type 20).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The membrane element's handler (plate_element.cpp). instr is a
// 40-character instruction; w1, w2, w3 and work depend on it:
//   "**Calculate stiffness**": w2 in the iteration number of the step (0 at
//     its first stiffness), w1 out 24, work out the 24 x 24 matrix;
//   "**Recall stiffness**": w1 and work out as above;
//   "**Elastic unloading ?**": w2 out 0 (the element never unloads);
//   "**Any scaling here ?**": w3 out 1.0 (it never limits a step);
//   "**Return Transformed Data**": work in 12 values (three translations
//     per corner, element axes), out 24 (six per node, global axes);
//   "**Calculate full increment**", "**Update status**" (which records the
//     first yield as an event), "**Add loadvector**": no arguments.
// ierr: negative on failure; not cleared on entry.
void PLATE(std::int32_t* iwa, double* rwa, std::string_view instr, int iel, int& w1, int& w2,
           double& w3, double* work, int lpu, int& ierr);

// Stiffness of the joint-flexibility element iel, whose local shell model
// may use the free scratch space (scratch_i, scratch_r and scratch_r2 views
// of scratch_len words). ek and ndof are results; ierr non-zero on failure.
void EL03ST(int iel, int nshell, int nnp, int nel, std::int32_t* mshpar, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* tcoord, double* brdata, std::int32_t* mpbrda,
            std::int32_t* mbrgrp, double* shedat, std::int32_t* mchelm, double* eskel,
            std::int32_t* mpesel, int ntotbr, std::int32_t* scratch_i, double* scratch_r,
            double* scratch_r2, int scratch_len, int lststo, int irstrt, int& work, int lunstf,
            double* ek, int& ndof, int lpu, int& ierr);

}  // namespace zanto
