// Preparation of the soil springs for the analysis: the soil-history
// records of the curve materials, the element model codes and parameters of
// the pile soil springs, the refusal of springs without soil capacity, and
// the clearing of the work reference of piles without cyclic degradation.
#pragma once

#include <cstdint>

namespace zanto {

// Builds the soil-history record of every curve material (type 2) behind its
// curve (word 7 = 2N + 9), then for every pile soil spring (type 48 or 49
// with a positive pile ID in mel2pi) sets the model code of skin springs to
// isprmod, clears references to curves without force, refuses (isprmod 1)
// skin springs without soil capacity and fills relpa words 2-7 (diameter,
// thickness, 4.0, the peak forces of the axial and the two lateral curves).
void Spring_ini(int nma, const std::int32_t* matyp, double* tmapa, int mxmapr, int nel,
                const std::int32_t* meltyp, double* relpa, int mxelre,
                const std::int32_t* melmat, std::int32_t* melmod, const std::int32_t* mel2pi,
                int isprmod, const std::int32_t* mexmat, int lpu, int& ierr);

// Sets the work reference of the axial and lateral curves of the soil
// springs of piles without a cyclic-degradation option to 0.
void SoilHist_03(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
