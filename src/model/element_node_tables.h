// Tables derived from the element-node lists MNPC / MPMNPC (element e holds
// MNPC(MPMNPC(e)) .. MNPC(MPMNPC(e+1)-1), internal node numbers): the
// elements at each node, the node count of each element, and the node
// references of springs to ground.
#pragma once

#include <cstdint>

namespace zanto {

// The elements connected to each node: MNELNP(n) their number, row n of
// MELNP (MXELNP words a row) their internal numbers in increasing element
// order, the rest 0; an element that lists a node twice is entered twice.
// Messages go to |lpu|. A node outside 1..NNP ("   Element ... connected to
// illegal node: ") or more than MXELNP elements at a node (the limit lines
// with the node's external number) print "*** ERROR IN MKELNP ***", set ierr
// to -1 and stop. With lpu positive every node without elements is reported
// ("   No elements connected to node: " with its external number) and lowers
// ierr by 1; lpu 0 or negative skips that check.
void MKELNP(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel, int nnp, int mxelnp,
            std::int32_t* mnelnp, std::int32_t* melnp, const std::int32_t* melex,
            const std::int32_t* mnpex, int lpu, int& ierr);

// MELNOD(e) := the number of nodes of element e, e = 1..NEL.
void MKMNOD(const std::int32_t* mpmnpc, int nel, std::int32_t* melnod, int lpu, int& ierr);

// Springs to ground (types 18, 48, 49) whose MELLOC entry is negative refer
// to a node by minus its external number; the entry becomes minus the
// node's internal number. A node not among the NNP external numbers MNPEX
// prints " * ERROR   IN ROUTINE SPRTR1 *", lowers ierr by 1 and returns.
void SPRTR1(int nel, const std::int32_t* meltyp, std::int32_t* melloc,
            const std::int32_t* mnpex, int nnp, int lpu, int& ierr);

}  // namespace zanto
