// Print of the processed model and the analysis parameters.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zanto {

// Prints the processed model and analysis parameters on the print unit of
// the unit record (the step-limit warning also on the terminal).
//   lpu             unit of the lookup messages
//   nlines          number of input lines stored by the input phase
//   irscmb, irsstp  the two restart values
//   title           the heading lines (72 characters)
//   idocc           occurrence table of the input-record store (1000 entries)
//   ierr            out: 0 on success, else the magnitude of the failing
//                   status (positive)
void PRIINP(std::int32_t* iwa, double* rwa, int lpu, int nlines, int irscmb, int irsstp,
            std::span<const std::string> title, std::int32_t* idocc, int& ierr);

// Element counts of the six classes of the analysis-parameter block:
// ncnt(1) beams (15), (2) two-node springs (491, 494), (3) springs to ground
// (18, 48, 49, 181), (4) three-node shells (25), (5) four-node shells (24),
// (6) membranes (9). Sets no status.
void ELTCNT(int nel, const std::int32_t* meltyp, std::int32_t* ncnt, int lpu, int& ierr);

}  // namespace zanto
