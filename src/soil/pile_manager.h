// The pile and soil set-up of the model input.
#pragma once

#include <cstdint>

namespace zanto {

// Runs the pile and soil input and brings the model counts, connectivity,
// boundary codes and load arrays up to the piles it adds. The counters (the
// driver's running numbers of elements, nodes, geometries, materials and
// eccentricities) grow by what the piles add. A model without piles (NPILE 0
// in MSTRU) is left untouched; piles are not available in this build.
void PILEMAN(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
             const std::int32_t* ilast, int& nel, int& nnp, int& nge, int& nma, int& necc,
             int lpu, int& ierr);

}  // namespace zanto
