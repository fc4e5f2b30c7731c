// Searches for the governing wave, wind and ice load before the analysis.
#pragma once

#include <cstdint>

namespace zanto {

// Maximum wave, wind and ice load searches.
//   nldcs   number of load cases
//   ierr    decremented by one on failure
void WAVMAX(std::int32_t* iwa, double* rwa, int nldcs, int lpu, int& ierr);
void WindMax00(std::int32_t* iwa, double* rwa, int nldcs, int lpu, int& ierr);
void IceMax00(std::int32_t* iwa, double* rwa, int nldcs, int lpu, int& ierr);

}  // namespace zanto
