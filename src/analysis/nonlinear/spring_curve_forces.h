// Forces of classic springs from their force-displacement curves after an
// iteration, and the straight-length option of two-node springs.
#pragma once

#include <cstdint>

namespace zanto {

// The total forces TFLE (12 local values of element IEL) of a classic
// spring evaluated from its curves at the total displacements UL. Nothing is
// done when the iteration flag ITFLAG ("IEQCOR" + ITMAX) is 0 or below.
// IERR -1 on failure.
void SPRFOR(int iel, double* tfle, const std::int32_t* melmat, double* tmapa, int mxmapr,
            double* elhist, const std::int32_t* mpelhi, const double* ul,
            const std::int32_t* meldamg, const double* elmdamg, int mxdamgpr, int type,
            int itflag, int lpu, int& ierr);

// For a type-491 spring: the distance of its two nodes replaces the axial
// local displacement when the spring's straight-length option is set.
// Other types are untouched.
void SPRLEN(int iel, double* elhist, const std::int32_t* mpelhi, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, double* dul, double* ul,
            const std::int32_t* meltyp, int lpu, int& ierr);

}  // namespace zanto
