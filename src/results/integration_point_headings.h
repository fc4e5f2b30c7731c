// Headings of the integration-point results.
#pragma once

#include <cstdint>

namespace zanto {

// Fills ICIRES with nipres 40-character headings, one character code a word.
void Mk_ICIRES(int nipres, std::int32_t* icires, int lpu, int& ierr);

}  // namespace zanto
