// The key-data read shared by the grid wave file (load type 9) and the grid
// wind file (load type 21): both are free-format files of records headed
// GWF whose second item is a keyword (first three letters compared), and
// both give their grid counts on a "GWF KEY SIZ… nX nY nZ nStep code" record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zanto {

struct GridKeyRules {
  std::string_view routine;  // error line "*** ERROR IN <routine> ***"
  int file_type;             // the value a TYP record must give
  std::int64_t max_points;   // 3 nX nY nZ may not exceed 3 max_points
  bool check_coordinates;    // KEY COO… records are checked as well
};

// Reads, with the free-format reader already prepared on the file, the GWF
// records up to the first valid KEY SIZ… record, checking TYP records (and
// KEY COO… records when asked) on the way and skipping all others. True when
// the key record was found: nx, ny, nz, nstep and code as given there. An
// error writes the routine's error line and a detail line on lpu, lowers
// ierr by 1 and returns false; so does a file without a key record (false,
// no message, ierr unchanged).
bool read_grid_key(const GridKeyRules& rules, int& nx, int& ny, int& nz, int& nstep, int& code,
                   int lpu, int& ierr);

// The first two words of the free-format reader's current line, in upper
// case: the identifier (GWF) and the keyword of a grid-file record.
std::vector<std::string> grid_line_words();

}  // namespace zanto
