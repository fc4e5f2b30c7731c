// The numbering of the load cases: every external load-case number that the
// load keywords name gets its internal number (its position in MEXLOA) in
// the order of first appearance in the input-record store.
#pragma once

#include <cstdint>

namespace zanto {

// Walks the store from its first record (rwa(ipos) the slot word) and
// appends every load case not yet in the used part of MEXLOA (the entries
// before its first 0). A load case 0 is never registered. More than NLDCS
// load cases, or a record whose keyword cannot be named: "*** ERROR IN
// ZanLoa_MEX ***" and status -1.
void ZanLoa_MEX(const double* rwa, int ipos, std::int32_t* MEXLOA, int NLDCS, int lpu, int& ierr);

// The number of used entries of MEXLOA: those before its first 0, at most
// NLDCS.
int used_load_cases(const std::int32_t* MEXLOA, int NLDCS);

}  // namespace zanto
