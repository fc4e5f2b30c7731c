// The load records of a QAF structure file: NODELOAD, BEAMLOAD, GRAVITY,
// PRESSURE, SHELLOAD and SHELPRES into the load-case arrays, then the load
// fields. Load cases take internal numbers by first appearance in that
// keyword order.
//
// Layouts (c internal load case, j node, i element): CONLOA 6 per node,
// nnploa nodes per case; DISLOA and SURLOA 6 per element, nelloa elements
// per case; VOLMLO 3 per case; MLOTYP nelloa per case.
#pragma once

#include <cstdint>

namespace zanto {

// mode 0 clears MEXLOA, CONLOA, DISLOA, SURLOA and VOLMLO first (fresh);
// mode 2 adds to what they hold (continue). A new load case beyond nldcs is
// refused. Errors print the QAFLOA block, ierr -1; what was added stays.
void QAFLOA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
            std::int32_t* mexloa, const std::int32_t* mnpex, const std::int32_t* melex,
            std::int32_t* mlotyp, double* conloa, double* disloa, double* surloa, double* volmlo,
            const std::int32_t* melmat, const std::int32_t* meltyp, const std::int32_t* mexmat,
            int nma, const std::int32_t* melgeo, const std::int32_t* mexgeo, int nge, int mode,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
            int nnploa, int nelloa, int lpu, int& ierr);

}  // namespace zanto
