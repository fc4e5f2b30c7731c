// Element update dispatch: the update instruction sent to every active
// element handler in each iteration.
#pragma once

#include <cstdint>

namespace zanto {

// Sends the update instruction to all element handlers.
//   nev      in/out: number of events of the step
//   mevent   the event list MEVENT
//   d        step-scaling factor of the iteration (dRMin after GEONEW)
//   iter     iteration number
//   ierr     out: nonzero on failure
void X_ELEM(std::int32_t* iwa, double* rwa, int& nev, std::int32_t* mevent, double d, int iter,
            int lpu, int& ierr);

}  // namespace zanto
