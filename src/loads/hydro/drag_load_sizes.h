// Load type 22, the drag-load file of line segments.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// "SIZE": the drag-load file is named on a FILENAME line of kind "Drag" in
// the model's input files, else asked for on the terminal; it is opened on
// LWAVE1 (context word 3) and
//   size = max(word 8 / 20, 10 (word 6 + word 7) + 100000)
// of the context. A file that cannot be opened: "*** ERROR Opening File:"
// with the name on LTO, "*** ERROR IN Loai22 ***" on lpu, ierr lowered by 1.
// "INIT": reads the file open on LWAVE1 into the drag store `work` of
// word 8 / 2 reals (LOA_1230); a failure adds the same error line.
void Loai22(double* work, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr);

}  // namespace zanto
