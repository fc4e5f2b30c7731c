// Model-input routines that the QAF structure reader calls while it reads:
// spring-node boundary codes, beam end hinges, imperfection groups and the
// conversion of element references to internal numbers.
#pragma once

#include <cstdint>

#include "model/end_fixations.h"
#include "model/imperfection_input.h"

namespace zanto {

// MELMAT, MELGEO and MELECC from external to internal numbers.
void ELMX2I(std::int32_t* melmat, const std::int32_t* mexmat, std::int32_t* melgeo,
            const std::int32_t* mexgeo, std::int32_t* melecc, const std::int32_t* mexecc,
            const std::int32_t* melex, int nwmnpc, int nma, int nge, int necc, int nel, int lpu,
            int& ierr);

}  // namespace zanto
