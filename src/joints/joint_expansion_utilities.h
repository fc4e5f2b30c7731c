// Small steps of the joint expansion: renumbering the brace references kept
// per joint through a renumbering map, and the vector from a node to the
// other node of an element for a list of (node, element) pairs.
#pragma once

#include <cstdint>

namespace zanto {

// For k = 1..n2: found(k) = 1 when list(k) is one of the n1 identifiers
// jids, else 0; in the column of that identifier in nref (n1 columns, row
// length n1, K lists: list r has its length in row r and its entries in rows
// r + K, r + 2K, ...; a length 0 ends the column, a negative one is
// skipped) every entry e becomes map(e).
void JNRNUM(int n1, int n2, const std::int32_t* list, const std::int32_t* map,
            const std::int32_t* jids, std::int32_t* nref, std::int32_t* found, int k);

// Rows ntot - n + 1 .. ntot of bvec (three reals each) := coord(b) -
// coord(a) for the pairs (a = nodes(m), element nodes(n + m)), b the
// element's second node, or its first when the second is a.
void JNBVEC(int n, int ntot, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const double* coord, double* bvec, const std::int32_t* nodes);

}  // namespace zanto
