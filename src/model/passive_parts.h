// Passive parts: the elements made passive by MAKEPASS regions, and the set-up
// once every passive element is known (the nodes left without an active
// element are fixed, mapped to their nearest kept node and given the loads
// of the passive parts).
#pragma once

#include <cstdint>

namespace zanto {

// MAKEPASS records: value 1 the selection code (1 box, 7 values; 2 slab, 11
// values; 3 external element list), its sign the sense: a positive code makes
// the elements whose centre lies in the region passive, a negative one all
// others. MELPAS entries are only ever set to 1; NPASS (MSTRU) is the count
// of MELPAS entries equal to 1 after the last record. Sizes and arrays are
// found by name. Nothing for a model without MAKEPASS records. A failure:
// " * ERROR   IN ROUTINE MKPASS *" (and the record's lines), ierr lowered by
// one; records before it have changed MELPAS.
void MKPASS(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int lpu, int& ierr);

// Keep flags: mnkeep(n) 0 for every node all of whose mnelnp(n) elements
// (melnp, mxelnp slots a node) are passive (a node of no element too), 1
// otherwise; kepel(e) 0 for a passive element, 1 otherwise; nskip the
// number of skipped nodes.
void Pass_KeepNod(int nnp, int nel, int mxelnp, const std::int32_t* mnelnp,
                  const std::int32_t* melnp, const std::int32_t* melpas, std::int32_t* mnkeep,
                  std::int32_t* kepel, int& nskip);

// The passive-part set-up (after every writer of MELPAS): MNKEEP, the six
// NBOUN codes of each skipped node fixed (1); unless iSkpPsLo is 1 each
// skipped node is paired with its nearest kept node (first among the nodes
// of its node groups) in MSN2KN, the loads of the passive beams, membranes,
// shells and of the skipped nodes moved to kept nodes for max(NLDCS,
// MXLDCS) load cases, and the table of skipped nodes printed on the
// terminal and on lpu. NSKIPNOD: the number of pairs. Everything is found
// by name. A failure: " * ERROR   IN ROUTINE Pass00 *", ierr lowered by
// one.
void Pass00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
