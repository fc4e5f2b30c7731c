// The materials of a model written as records of the structural file format.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the nma materials (external numbers mexmat, kinds matyp, mxmapr
// parameters each in tmapa) on unit lpu as records of the structural file
// format, grouped by kind, each group under its two comment lines and in
// ascending order of external number. A material that cannot be written
// (a kind without a record, a Bearing that is not linear, an elastic-plastic
// material with a force-plastic curve) makes the line "# WARNING from
// UWRMAT: Materials missing ! " come first. ids and iorder are integer
// scratch lists of nma entries. A ranked number that mexmat does not hold:
// "*** ERROR IN UWRMAT ***", ierr -1; the records written before stay.
void UWRMAT(int nma, int mxmapr, const std::int32_t* mexmat, const std::int32_t* matyp,
            const double* tmapa, std::int32_t* ids, std::int32_t* iorder, int lpu, int& ierr);

}  // namespace zanto
