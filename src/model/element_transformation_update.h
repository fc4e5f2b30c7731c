// Element transformations renewed from the rotations of their nodes.
#pragma once

#include <cstdint>

namespace zanto {

// For every element whose MELTRANS entry is non-zero, TROT is renewed from
// its initial transformation TROT_INI and the rotation blocks TNROT of its
// nodes by the method the entry selects; elements with entry 0 are
// untouched (as are all when MELTRANS is not given). On an element
// failure IERR is lowered by 1.
void Update_ElmTrans00(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                       const double* trot_ini, const double* tnrot, double* trot,
                       const std::int32_t* meltrans, int lpu, int& ierr);

}  // namespace zanto
