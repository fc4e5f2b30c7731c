// The one-node floating body (element type 111): the set-up of its history
// record. The two-node body (spring model 102) lives beside the spring
// handler that drives it (elements/springs/floating_body_spring.h).
#pragma once

#include <cstdint>

namespace zanto {

// Reads the data of the floating body of one type-111 element into its
// history words (hist: the first of them) from its material row (TMAPA,
// MXMAPR values), the wave-load records, the file table ICFILE and unit
// lwave3. ierr non-zero on failure.
void Hyd_Body_Ini01(double* hist, const double* walopr, const std::int32_t* icfile,
                    const double* tmapa_row, std::int32_t* mstru, int lwave3, int lpu, int& ierr);

// The number of history words the floating body of material row tmapa_row
// uses, so that its record can be booked with that length and the element
// histories stored with every results and restart step carry no unused
// room: for body kinds 3 and 11 the end of the pointer table (one past the
// last array; the load routine's remaining room is then 0), from the
// material, the stored history length "nStoHist", and for kind 11 the wave
// components of the first wave-load record and the record counts of its
// two files; for every other kind the key data up to the call counter,
// 101. 0 when the length cannot be told (a file that is missing, input the
// set-up will refuse): the record then keeps the length booked for any
// body, and the set-up reports what is wrong. Nothing is printed.
long long Hyd_Body_Words(const double* tmapa_row, const double* walopr,
                         const std::int32_t* icfile, std::int32_t* mstru, int lwave3);

}  // namespace zanto
