// The general matrix element (type 70): an element whose stiffness and loads
// are given as matrices in the model.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The general matrix element iel under the 40-character instruction (among
// them "**Calculate stiffness**", "**Recall stiffness**", "**Transfer nodal
// loads**", "**Update totals**", "**Full increment**"): iter the iteration
// number (or ITMAX where the instruction asks for it), ndof the element's
// degrees of freedom (out), ek the element matrix (out), buffer a work
// buffer. An unknown instruction is an error. ierr non-zero on failure.
void GEMAEL(std::int32_t* iwa, double* rwa, std::string_view instruction, int iel, int iter,
            int& ndof, double* ek, double* buffer, int lpu, int& ierr);

// Writes the n x n stiffness block b (column by column) of material id
// between nodes i and j as an "AMDSTIFF" record on unit lpu. ierr -1 on a
// write failure.
void SUBW02(const double* b, int id, int i, int j, int n, int lpu, int& ierr);

}  // namespace zanto
