// Sleeping elements (ACTIVELM) and the beams whose distributed loads are
// applied at their end nodes (DLOA2NLO).
#pragma once

#include <cstdint>

namespace zanto {

// Wake-up keys of sleeping elements into MELACT (cleared first over nel
// elements): per record value 2 the wake-up load case (nearest integer) or,
// with newlty 1, the wake-up time in units of 0.00001 (truncated); values 3
// on the external element numbers, or value 3 an ID-list code -99905 ..
// -99901 and the IDs of that list from value 4 on (list type -code - 99900;
// scratch holds its elements, room nnp + nel). An element named twice in
// plain lists is refused; ID lists overwrite. nsleep: the number of non-zero
// MELACT entries. The first error: its report, ierr -1.
void PROACT(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int newlty,
            int nel, int nnp, int nma, int nge, const std::int32_t* melex,
            const std::int32_t* mnpex, const std::int32_t* meltyp, const std::int32_t* melmat,
            const std::int32_t* mexmat, const std::int32_t* melgeo, const std::int32_t* mexgeo,
            std::int32_t* scratch, int lpu, std::int32_t* melact, int& nsleep, int& ierr);

// MDL2NL (cleared first) from the first DLOA2NLO record: mode 0 (or no
// value) every beam (type 15), mode 1 every sleeping beam (MELACT != 0);
// ndl2nl the number of beams marked. Any other mode: "Illegal Type", ierr -1.
void Prodl2nl(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
              const std::int32_t* melact, const std::int32_t* meltyp, const std::int32_t* melex,
              int lpu, std::int32_t* mdl2nl, int& ndl2nl, int& ierr);

}  // namespace zanto
