// Environmental options that the input processing calls only when the model
// gives them: the rotor hub coordinate and the fluid-structure coupling
// geometry. Not
// available in this build: each reports "<NAME> is not available in this
// build" and fails with status -1. Routines whose arrays are not listed take
// the work-array views and the record tables and find their arrays by name.
#pragma once

#include <cstdint>

namespace zanto {

void Pro_HubCoord(int nldcs, std::int32_t* mpmpwilo, std::int32_t* mpwilo, double* wilopr,
                  int mxctrlpr, double* ctrldata, int ncontrol, int nnp, const double* tcoord,
                  const std::int32_t* mnpex, int lpu, int& ierr);
void FSII10(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int lpu, int& ierr);

}  // namespace zanto
