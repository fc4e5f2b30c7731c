// Eccentricities at the two ends of a member that runs between the two
// points of a joint coordinate system (a chord or a brace of a tubular
// joint modelled by a joint-flexibility shell).
#pragma once

#include <cstdint>

namespace zanto {

// The element's first node must be node1 or node2, else "*** ERROR IN
// CHCKEC ***" with "ACUAL ELEMENT HAS ILLEGAL NODE NUMBERS", the element and
// the two nodes, ierr -1. Each end with an entry in MELECC (sign ignored)
// has the offset of its ECC record (values 1-3 of nine) added to the point
// of the node at that end: pos1 (3 reals) for node1, pos2 for node2. With
// flag 1 and trace other than -99, an end at `node` has its MELECC entry
// cleared, so that the offset is taken only once.
void CHCKEC(int element, int node1, int node2, double* pos1, double* pos2,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, std::int32_t* melecc,
            const double* ecc, int node, int flag, int trace, int lpu, int& ierr);

}  // namespace zanto
