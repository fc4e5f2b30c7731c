// Filling of a binary grid wave record (load type 12) from the data set of
// its file, and the file name kept with it. Until they are built each one
// reports "<NAME> is not available in this build" on the print unit and
// fails (status -1); only type-12 records reach them.
#pragma once

#include <cstdint>

namespace zanto {

// Fills the axis blocks, the times and the first nStepWL steps of each
// present field of a type-12 record from the data set in the work area
// (iw, rw the same memory), recalling each step from the results file; the
// largest elevation over all steps is returned in emax.
void LOA_0523(std::int32_t* iw, double* rw, double* elev, double* velo, double* acc,
              double* press, double* times, double* x, double* y, double* z, double& emax,
              int lpu, int& ierr);

// Mode 1 books ICGWFBIN (256 words) in the work area and stores the 256
// character codes; mode 2 copies them back out.
void LOA_0525(std::int32_t* iw, double* rw, std::int32_t* codes, int mode, int lpu, int& ierr);

}  // namespace zanto
