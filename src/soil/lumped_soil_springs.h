// Lumped soil springs: elements given the spring model 8 become lumped soil
// spring elements, and the curve materials their materials refer to receive
// their soil-history data.
#pragma once

#include <cstdint>

namespace zanto {

// Type 18 with MELMOD 8 becomes 485, type 15 with MELMOD 8 becomes 497; each
// such element needs a material of type 3 whose entries 2 and 3 name the same
// material. Without piles the curve materials (type 2) named by entries 2
// and 4 get 2p + 9 in entry 7 and their soil data behind the curve. flags
// holds nma integers. A wrong material or a failed curve lowers ierr by one
// and ends the routine.
void ELM_0100(int nel, const std::int32_t* melmod, std::int32_t* meltyp, int npile, double* tmapa,
              int mxmapr, const std::int32_t* melmat, int nma, const std::int32_t* matyp,
              const std::int32_t* melex, std::int32_t* flags, int lpu, int& ierr);

}  // namespace zanto
