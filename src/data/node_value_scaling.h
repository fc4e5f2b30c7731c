// Scaling of the per-node values of one item of a pointer list.
#pragma once

#include <cstdint>

namespace zanto {

// Multiplies the 6 values per entry of item i of the pointer list mp (the
// values of entry p at table(6p-5 .. 6p)) by factor; factor 0 clears them,
// as for the end forces of a fractured element (mp = MPMNPC, table = TFLE).
void SCLNOD(int i, const std::int32_t* mp, double* table, double factor);

}  // namespace zanto
