// The nodes of the pile elements: the pile each node belongs to.
#pragma once

#include <cstdint>

namespace zanto {

// MPILEX: the distinct pile IDs of MEL2PI (word 1 of each element's pair) in
// the order of their first element, room for npile; MNP2PI: the pile index
// of every node of a pile element (the last element wins), negative for the
// node of a one-node pile element whose MEL2PI word 2 is negative; such a
// node also gets boundary code 5 in its three translations. Nodes with a
// fixed code (1) are passed over. A count of distinct IDs other than npile:
// "*** ERROR IN Pile_Nodes ***" with both counts on lpu, ierr -1; IDs beyond
// the npile-th are counted but neither stored nor given to nodes.
void Pile_Nodes(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel, std::int32_t* mel2pi,
                int nnp, std::int32_t* mnp2pi, std::int32_t* mpilex, int npile, std::int32_t* nboun,
                int lpu, int& ierr);

}  // namespace zanto
