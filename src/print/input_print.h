// Print of the processed model and the analysis parameters.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zanto {

// Prints the processed model and analysis parameters.
//   nlines          number of input lines stored by the input phase
//   irscmb, irsstp  the two restart values
//   title           the heading lines (72 characters)
//   idocc           occurrence table of the input-record store (1000 entries)
//   ierr            out: nonzero on failure
void PRIINP(std::int32_t* iwa, double* rwa, int lpu, int nlines, int irscmb, int irsstp,
            std::span<const std::string> title, std::int32_t* idocc, int& ierr);

}  // namespace zanto
