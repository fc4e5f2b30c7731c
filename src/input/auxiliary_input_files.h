// Opening of an auxiliary text file named in a table of file names (one
// character code per word, one name per row) on the unit of a table of unit
// numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Opens the file of row i of names (rows of l words, ending at the first
// zero word) on unit units(i): as an existing file when mode begins with O
// or o, otherwise whether it exists or not (a missing file is created). A
// blank name or a failed open: "*** ERROR IN INP_0102 ***" stored at error
// level through lpu, ierr -1, the unit left closed.
void INP_0102(int i, const std::int32_t* names, int l, const std::int32_t* units,
              std::string_view mode, int lpu, int& ierr);

}  // namespace zanto
