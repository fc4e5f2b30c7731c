// Acceleration-field input: ACCFIELD records into the rows of ACCFIELD and
// their load cases in MACCF_LC.
#pragma once

#include <cstdint>

namespace zanto {

// Row k of ACCFIELD (MxAccFld values) holds the k-th record's fields 2 on,
// at most MxAccFld of them (word 1 the field kind 2 or 3, word 2 the load
// type 1, words 3-5 and 6-8 the field's two vectors); words beyond the
// record's values are not written. MACCF_LC(j) = k for the load case at
// position j of MEXLOA; a load-case identifier not yet in MEXLOA is
// appended at its first free (0) entry. The count of stored fields must
// equal nAccFld. Status 0 or -1.
void Pro_AccField(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nAccFld, int MxAccFld, double* ACCFIELD, int NLDCS, std::int32_t* MEXLOA,
                  std::int32_t* MACCF_LC, int lpu, int& ierr);

}  // namespace zanto
