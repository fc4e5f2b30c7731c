// Element loads of the input: beam temperatures (BELTEMP, and ELEMTEMP),
// beam pressures (BELPRESS), corotational-load flags (COROLOAD) and beam
// impacts (BIMPACT), stored per internal load case.
#pragma once

#include <cstdint>

namespace zanto {

// Layouts (internal load case k = position in MEXLOA, appended when new):
//   TEMPI   from block 1: block k holds NELLOA x MXTPEL entries
//   PRESSI  from block 1: block k holds NELLOA pressures
//   MLOTYP  block k holds NELLOA codes (1 corotational)
//   MIMPCT  from column 1: (internal element, IPOS, ship curve index) per k
//   TIMPCT  from column 1: (0, EXTENT, 0, ENERGY, direction 1..3) per k
//   PFPANG  one value per element
// MELGEO holds internal geometry numbers; MGETYP(g) 1 is a pipe section.
// Status 0, or negative at the first error (BIMPACT checks: the ZANERR
// code).
void ZANLOA(int NLDCS, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            const std::int32_t* MELEX, const std::int32_t* MELTYP, const std::int32_t* MELGEO,
            const std::int32_t* MELMAT, int NELLOA, int MXTPEL, const std::int32_t* MGETYP,
            const std::int32_t* MEXGEO, int NGE, const std::int32_t* MEXMAT, int NMA,
            const std::int32_t* MEXSHP, int NSHIP, std::int32_t* MEXLOA, double* TEMPI,
            double* PRESSI, std::int32_t* MIMPCT, double* TIMPCT, std::int32_t* MLOTYP,
            double* PFPANG, int lpu, int& ierr);

}  // namespace zanto
