// Node-result headings and the dynamic-result series of the model input.
// Not available in this build: each reports "<NAME> is not available in this
// build" and fails with status -1 (Mk_ICNRES lowers it by 1).
#pragma once

#include <cstdint>

namespace zanto {

void Mk_ICNRES(std::int32_t* mnpres, int nnpres, std::int32_t* icnres, int lpu, int& ierr);
void ProDynRes3(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpudyn, int nwrw, int nwmdynr, int& ndynres,
                int& nodynviz, int lpu, int& ierr);

}  // namespace zanto
