// Element temperatures given by element, material or for all elements
// (ELEMTEMP records).
#pragma once

#include <cstdint>

namespace zanto {

// Stores the three temperatures of each ELEMTEMP record as entries 1..3 of
// the selected elements in the load case's TEMPI block (TEMPI passed from
// its load-case block 1, blocks of nelsiz x MXTPEL); a load case not yet in
// MEXLOA is appended. add 1 adds, anything else replaces. Status 0 or -1.
void Pro_ElemTemp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int NLDCS, int nelsiz, int MXTPEL, const std::int32_t* MELEX,
                  std::int32_t* MEXLOA, double* TEMPI, int internal, int add,
                  const std::int32_t* MELMAT, const std::int32_t* MEXMAT, int NMA, int lpu,
                  int& ierr);

}  // namespace zanto
