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

}  // namespace zanto
