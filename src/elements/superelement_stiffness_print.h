// The condensed stiffness of a substructure run written as a super-element:
// a general matrix material and its stiffness blocks.
#pragma once

#include <cstdint>

namespace zanto {

// Writes on lpu the title, the table of the nsup retained nodes (sequence
// number and external number from list), the "AMATRIX" record of material
// isup and one "AMDSTIFF" record (SUBW02) per node pair i <= j with the
// ndpn x ndpn block of k (ndof x ndof) at rows (i-1)ndpn+1, columns
// (j-1)ndpn+1. Every block is written; ierr -1 when any write failed.
void PRISUP(int isup, int nsup, const std::int32_t* list, const double* k, int ndof, int ndpn,
            int lpu, int& ierr);

}  // namespace zanto
