// Pointer arrays over variable-length per-item data. A pointer array MP over
// n items has n+1 entries, MP(1) = 1, and the flat list of item i is entries
// MP(i) .. MP(i+1)-1 (for example the nodes of element i, MPMNPC / MNPC).
#pragma once

#include <cstdint>

namespace zanto {

// MP(i+1) - MP(i), the number of entries of item i (1-based).
int NENTRY(int i, const std::int32_t* mp);

}  // namespace zanto
