// External and internal numbers of the model items: references held as the
// numbers written in the file are turned into positions in the lists of
// external numbers (MEXMAT, MEXGEO, MEXECC, MEXLOC, MEXTRA ...) and back.
#pragma once

#include <cstdint>

namespace zanto {

// Converts list(1..n) in place against extlst(1..next): every positive entry
// becomes the position of its first match. A value not found prints
// " ***     Error in EXTINT       ***" and " External number not found : " v,
// sets ival = v and ipos = its position, lowers ierr by 1 and stops; the
// entries before it are converted. On success ival is the last value seen.
void EXTINT(int n, int next, std::int32_t* list, const std::int32_t* extlst, int& ival, int& ipos,
            int lpu, int& ierr);

// Converts the orientation references melloc(1..n): for element types 11,
// 18 and 48 a positive value is a node transformation (mextra), otherwise a
// local-axis entry (mexloc). Zero and negative values stay. A value not found
// prints its three lines, lowers ierr by 1 and stops.
void TRAX2I(int n, int nlc, int ntrans, std::int32_t* melloc, const std::int32_t* mexloc,
            const std::int32_t* meltyp, const std::int32_t* mextra, int lpu, int& ierr);

// Internal to external: list(i) = xlist(list(i)) for list(i) >= 1, else 0.
void LSTI2X(int n, std::int32_t* list, const std::int32_t* xlist);

}  // namespace zanto
