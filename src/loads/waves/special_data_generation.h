// Generation of the special data of a wave record during input processing:
// the dispatch by load type, and the opening of a named-array work area
// inside a record's special data for the load types that keep whole arrays.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Calls the load-type routine of record W (W(1) the load type, w[0]) with
// "INIT". ctx is the load-type context of the input processing; icfile the
// input-file names. A type without a routine: "*** ERROR IN LOAINI ***" and
// "Illegal Load Type      : " with the type, status lowered by 1. A failing
// routine: "*** ERROR IN LOAINI ***" and status -1.
void LOAINI(double* w, const std::int32_t* ctx, const std::int32_t* icfile, int lpu, int& ierr);

// Opens a named-array work area of nwords 4-byte words at `area` (the
// book-keeping is cleared, the data words keep their contents) with a
// register for maxarr arrays, implicit numbering when impl is 1. On failure
// "*** ERROR IN AROPEN ***" and ierr = -1.
void AROPEN(std::int32_t* area, int nwords, std::string_view regname, int nch, int maxarr, int impl,
            int lpu, int& ierr);

}  // namespace zanto
