// The dynamic-result series of the model input. Not available in this
// build: reports "<NAME> is not available in this build" and fails with
// status -1. (The node-result headings: result_column_tables.h.)
#pragma once

#include <cstdint>

namespace zanto {

void ProDynRes3(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpudyn, int nwrw, int nwmdynr, int& ndynres,
                int& nodynviz, int lpu, int& ierr);

}  // namespace zanto
