// The super-element of a substructure run: the classification of its nodes
// and the print and file output of its condensed stiffness.
#pragma once

#include <cstdint>

namespace zanto {

// Classifies the super-element's nodes by their boundary codes (retained or
// internal) into status_list (1000 integers) for PRISUP; work is the block
// PRISUP reads. ierr: negative on failure.
void SUPEND(const std::int32_t* nboun, const std::int32_t* mnpex, std::int32_t* status_list,
            int nnp, int nel, std::int32_t* work, int lpu, int& ierr);

// Prints the condensed stiffness s (n x n) of the super-element and writes
// it to its file; ndpn degrees of freedom per node. ierr: negative on
// failure.
void PRISUP(int nsup, std::int32_t* work, const std::int32_t* status_list, const double* s, int n,
            int ndpn, int lpu, int& ierr);

}  // namespace zanto
