// The check of very short beams and beams with large end eccentricities,
// for which the beam formulation is unreliable, steered by the ILLEGAL
// records: structural beams (group 1), pile beams (group 2), eccentricities
// (group 3); then the corner-angle check of plates and shells (group 4).
#pragma once

#include <cstdint>

namespace zanto {

// Checks every standard beam (type 15, model code 0): L/D below 0.5 is short
// (structural and pile beams), E/L above 0.5 is large. Accepted elements get
// the replacement model code; illegal ones are listed (label files
// "illegal_short_elements.usl" and "illegal_big_element_eccs.usl" on unit
// 88). mscra holds 2 nel integers, tscra nel reals. A first ILLEGAL record
// whose first value is -99 switches all of it off. ierr -1 after an input
// error or when any illegal element remains, else 0.
void Pro_Illegal(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t* melex, std::int32_t* melmod, const std::int32_t* melgeo,
                 const double* tcrgeo, int mxgepr, const std::int32_t* melecc,
                 const double* tcoord, const double* ecc, const std::int32_t* mnpc,
                 const std::int32_t* mpmnpc, std::int32_t* meltyp, const std::int32_t* mgetyp,
                 std::int32_t* mscra, const std::int32_t* mel2pi, std::int32_t* melhin,
                 double* tscra, int lpu, int& ierr);

}  // namespace zanto
