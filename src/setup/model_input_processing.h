// Model input processing: turns every input record of a new analysis into
// the model arrays, after the first model-array allocation.
#pragma once

#include <cstdint>

namespace zanto {

// Processes the records of the input-record store into the model arrays,
// books their work arrays and stores their counts; its iteration-parameter
// processing also sets ITMAX, the convergence tolerance, the stiffness-update
// interval (at least 1) and the other iteration switches.
//   iwa, rwa    the work array as integers and as reals
//   ifirst      first-record position of each identifier slot (1000 entries)
//   ilast       last-record position of each identifier slot (1000 entries)
//   nocc        number of records of each identifier slot (1000 entries)
//   read_start  real-view index at which the input-record store begins
//   ierr        out: 0, nonzero on failure
void INPPRO(std::int32_t* iwa, double* rwa, std::int32_t* ifirst, std::int32_t* ilast,
            std::int32_t* nocc, int read_start, int& ierr);

}  // namespace zanto
