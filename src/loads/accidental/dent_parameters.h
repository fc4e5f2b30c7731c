// Dent parameters of the elements at the start of an analysis: TDENT holds
// mxdnpr values an element; entries 1-3 are the depths of the three dent
// slots and entries 10-12 their directions (at or above 1e20: the slot is
// not given).
#pragma once

#include <cstdint>

namespace zanto {

// mode 1: every value 0 and entries 10-12 the single-precision maximum;
// mode 2: a given slot's depth below 0.00011 becomes 0.0001 t, a slot not
// given gets depth 0.0001 t and direction 0 (t: entry 3 of the element's
// TCRGEO row, 0 without a geometry). Another mode prints "*** ERROR IN
// Dent_InitPar **" on lpu and sets ierr -1.
void Dent_InitPar(int nel, double* tdent, int mxdnpr, const std::int32_t* melgeo,
                  const double* tcrgeo, int mxgepr, int mode, int lpu, int& ierr);

}  // namespace zanto
