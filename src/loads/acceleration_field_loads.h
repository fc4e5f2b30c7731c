// Nodal loads of the acceleration fields: the masses of the structure times
// the local acceleration of a rotational or centrifugal field, added to the
// load cases that have a field.
#pragma once

#include <cstdint>

namespace zanto {

// For each load case with a field (MACCF_LC), the loads of its field
// (ACCFIELD, masses from the elements and USERMASS) added to its block of
// cloadi (cloadi at the block of load case 1, six values per node, nnp
// nodes). "*** ERROR IN LOA_0117 ***" and a negative ierr on failure.
void LOA_0117(std::int32_t* iwa, double* rwa, double* cloadi, int nnp, int lpu, int& ierr);

}  // namespace zanto
