// Model-input routines that the QAF structure reader calls while it reads:
// spring-node boundary codes, beam end hinges, imperfection groups and the
// conversion of element references to internal numbers.
#pragma once

#include <cstdint>

namespace zanto {

// Boundary code 5 on the free degrees of freedom of the first node of every
// element of type 18 or 112.
void FIXJNT(int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* nboun, int lpu, int& ierr);

// The BEAMHING records into the end fixation codes MELFIX.
void QAFFIX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nwmnpc,
            int nel, const std::int32_t* melex, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, std::int32_t* melfix, int lpu, int& ierr);

// The GIMPER and GELIMP records into MEXIMP, MIMPTY, TIMPER and MELIMP.
void QAFIMP(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nimpg,
            std::int32_t* meximp, std::int32_t* mimpty, double* timper,
            const std::int32_t* melex, std::int32_t* melimp, int nel, int lpu, int& ierr);

// MELMAT, MELGEO and MELECC from external to internal numbers.
void ELMX2I(std::int32_t* melmat, const std::int32_t* mexmat, std::int32_t* melgeo,
            const std::int32_t* mexgeo, std::int32_t* melecc, const std::int32_t* mexecc,
            const std::int32_t* melex, int nwmnpc, int nma, int nge, int necc, int nel, int lpu,
            int& ierr);

}  // namespace zanto
