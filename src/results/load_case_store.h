// The load cases of the model on the results file. Their arrays (CLOADI,
// DLOADI, GLOADI, TEMPI, PRESSI) belong to no stored class, so a restart
// would find no loads; they are kept as double-precision arrays under fixed
// array numbers below the register's slots, written with the structure and
// read back by the restart.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the load-case arrays (the first array number is 21). False after a
// failure of the results-file library.
bool store_load_cases(std::int32_t* iwa, double* rwa, int lunraf, int lpu);
// Reads them back into the booked arrays, which must have the lengths that
// were written. False after a failure.
bool recall_load_cases(std::int32_t* iwa, double* rwa, int lunraf, int lpu);

}  // namespace zanto
