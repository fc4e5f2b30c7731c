// The set-up of a drag-load record of line segments (kind 1).
#pragma once

#include <cstdint>

namespace zanto {

// ierr := 0; the drag store `work` read from the drag-load file (Loai22
// "INIT"), then the sub-model of the line segments (LOA_1236) over the
// beams with flag 1, with values(1..4) = v3..v6 of the record (v3 the tie
// tolerance). A failure
// of either writes "*** ERROR IN LoaIni_Drag ***" on lpu and leaves ierr
// negative. ctx: LTI, LTO, LWAVE1..3, NEL, NNP, 2 NwRwDrag.
void LoaIni_Drag(double* work, const std::int32_t* ctx, int nnp, int nel,
                 const std::int32_t* meltyp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const double* tcoord, const std::int32_t* flags, const double* values, int lpu,
                 int& ierr);

}  // namespace zanto
