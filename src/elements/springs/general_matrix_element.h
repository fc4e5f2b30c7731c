// The general matrix element (type 70).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Performs instruction INSTR (of length N) for the general matrix element
// IEL: "**Calculate stiffness**" and "**Recall stiffness**" give its matrix
// EK and NDOF; "**Update totals**" brings its totals up to date (with ITER 0
// adding the force increments, otherwise from the total displacements; word
// 1 of BUF holds the step factor). IERR non-zero on failure.
void GEMAEL(std::int32_t* iwa, double* rwa, std::string_view instr, int n, int iel, int iter,
            int& ndof, double* ek, double* buf, int lpu, int& ierr);

}  // namespace zanto
