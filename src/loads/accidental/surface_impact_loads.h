// Load magnitude of a surface impact after an iteration.
#pragma once

#include <cstdint>

namespace zanto {

// For a struck member iel (MSURFIMP word 1, its contact element, above 0):
// word 4 of its TSURFIMP record takes the current impact force, the length
// of the total nodal load CLOADT(1..3) of its new node (word 3), or, without
// one, the magnitude of the contact element's first TFLE value. lpu and
// ierr are not used.
void SurfImp_Spd(int iel, const double* cloadt, int mxsrfimp, const std::int32_t* msurfimp,
                 double* tsurfimp, const std::int32_t* mpevec, const double* tfle, int lpu,
                 int& ierr);

}  // namespace zanto
