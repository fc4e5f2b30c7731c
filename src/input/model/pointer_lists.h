// Pointer arrays over variable-length per-item data. A pointer array MP over
// n items has n+1 entries, MP(1) = 1, and the flat list of item i is entries
// MP(i) .. MP(i+1)-1 (for example the nodes of element i, MPMNPC / MNPC).
#pragma once

#include <cstdint>

namespace zanto {

// MP(i+1) - MP(i), the number of entries of item i (1-based).
int NENTRY(int i, const std::int32_t* mp);

// How many of l(1..n) are less than v; 0 when n <= 0.
int NBELOW(std::int32_t v, const std::int32_t* l, int n);

// The rank list r of the external numbers l(1..n), m of them negative:
// positive numbers fill positions 1, 2, ... in increasing order, negative
// numbers the positions from n-m+1 on, nearest to zero first. A zero entry is
// skipped; of equal numbers the later index wins; positions no entry reaches
// keep their contents. A rank outside 1..n (m does not match the list) is
// refused: "*** ERROR IN RNKPOS ***" on lpu, ierr -1, nothing written.
void RNKPOS(int n, int m, const std::int32_t* l, std::int32_t* r, int lpu, int& ierr);

}  // namespace zanto
