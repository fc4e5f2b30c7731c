// The corner-angle check of plate and shell elements during the model input.
#pragma once

#include <cstdint>

namespace zanto {

// Checks the smallest corner angle of every element of type 9, 24 or 25
// against 10 degrees, steered by the ILLEGAL records of group 4; elements
// named on an acceptance list are flagged in iwork(1..nel), the illegal ones
// listed from iwork(nel+1) with their angles in rwork. The sixth and eighth
// arguments are not read. ierr unchanged when the model is acceptable, -1
// otherwise.
void Pro_Illegal_Shell(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                       int nel, const std::int32_t* elno, const void* unused6,
                       const double* coord, const void* unused8, const std::int32_t* mnpc,
                       const std::int32_t* mpmnpc, std::int32_t* meltyp, std::int32_t* iwork,
                       double* rwork, int lpu, int& ierr);

}  // namespace zanto
