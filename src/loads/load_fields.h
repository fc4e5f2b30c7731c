// Load fields per load case (LOAFIELD records) added to the load-case arrays
// by the load reader.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the LOAFIELD records into the load-case arrays; nothing to do (and
// status unchanged) when the input has none.
void Pro_LoaField(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nldcs, const std::int32_t* mexloa, std::int32_t* mlotyp, int nelloa,
                  double* disloa, double* surloa, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melmat,
                  const std::int32_t* mexmat, int nma, const std::int32_t* melex,
                  const std::int32_t* meltyp, int lpu, int& ierr);

}  // namespace zanto
