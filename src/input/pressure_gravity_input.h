// External hydrostatic pressure on elements (EXTPRES, SURFLEV) and the check
// whether gravity is a load case bound to a time history.
#pragma once

#include <cstdint>

namespace zanto {

// MELPRS (per element): 0 no external pressure, 1 loaded, -1 every element
// (EXTPRES -987). TSEADA = (HISURF, LOSURF, DENSIT, |gravity|), defaults
// (-9.9e19, -9.9e19, 1025.0, 9.81), replaced by each SURFLEV record. Status 0
// or -1 at the first error.
void PROEPR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NEL,
            const std::int32_t* MELEX, std::int32_t* MELPRS, double* TSEADA, int lpu, int& ierr);

// iGravDef := 1 when a LOADHIST pair names a combination equal to the load
// case of a GRAVITY or BGRAV record, else 0 and GravAcc := -9.81; both are
// put into the parameter store. Status 0 or -1.
void Chk_GravAcc(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const std::int32_t* LOAHST, int NLOHST, std::int32_t* store, int lpu, int& ierr);

}  // namespace zanto
