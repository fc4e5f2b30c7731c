// Writers of load records of the structural file format.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the nodal loads of nldcs load cases as NODELOAD records on unit
// lpu: conloa holds six values per node (nnp nodes) per case, mexloa the
// external load-case numbers, mnpex the external node numbers; iorder is an
// integer scratch of nnp words. Failure: ierr -1.
void UWRNLO(int nnp, int nldcs, const std::int32_t* mnpex, const std::int32_t* mexloa,
            const double* conloa, std::int32_t* iorder, int lpu, int& ierr);

}  // namespace zanto
