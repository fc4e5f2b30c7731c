// The vertical profile of the hydrodynamic loads: element line loads,
// element node loads and the nodal inertia and drag forces summed onto a
// table of horizontal levels.
#pragma once

#include <cstdint>

namespace zanto {

// wavlofor holds 4 reals per level (height, then the x, y, z force sums;
// heights ascending, kept). For each element with mel2kin(e) != 0: code 1
// or 11 on a beam (type 15) distributes its line load (the intensity store
// ginc, 6 per element: three components at end 1, then at end 2) between
// the heights of its two nodes over the length tel2kin(e); code 2, 3 or 11
// puts the node loads (gnod, 24 per element: 6 for each of up to 4 nodes)
// on each node's two levels mnp2kin(1..2, node) with the weights
// tnp2kin(1..2, node). The inertia forces (words 10-12 of twnmas) of the
// mass nodes and the drag forces (words 4-6 of twndrg) of the drag nodes go
// on their nodes' levels the same way. More than 100 levels:
// "*** ERROR IN LOA_1102 ***" into the message store, ierr = -1.
void LOA_1102(int nel, const std::int32_t* mel2kin, const double* tel2kin, int nnp,
              const std::int32_t* mnp2kin, const double* tnp2kin, const std::int32_t* meltyp,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* ginc,
              const double* gnod, int nnpwnmas, const std::int32_t* mwnmas,
              const double* twnmas, int mxtwnmas, int nlevels, double* wavlofor, int nnpwndrg,
              const std::int32_t* mwndrg, const double* twndrg, int mxtwndrg,
              const double* tcoord, int lpu, int& ierr);

}  // namespace zanto
