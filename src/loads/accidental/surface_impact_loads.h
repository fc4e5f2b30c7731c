// Load magnitude of a surface impact after an iteration.
#pragma once

#include <cstdint>

namespace zanto {

// For element iel whose MSURFIMP record (mxsrfimp words) names a reference
// element: word 5 of its TSURFIMP record takes the length of the total
// nodal load CLOADT(1..3) of the node in word 3, or, without a node, the
// magnitude of the reference element's first TFLE value.
void SurfImp_Spd(int iel, const double* cloadt, int mxsrfimp, const std::int32_t* msurfimp,
                 double* tsurfimp, const std::int32_t* mpevec, const double* tfle, int lpu,
                 int& ierr);

}  // namespace zanto
