// Load type 11, VTK grid files: the record keeps the names of five VTK grid
// files (suffix, path, volume-fraction, velocity and pressure file), taken
// from FILENAME lines of the model's input files, with a transformation and
// a time zone. LOAI11 itself is declared in load_type_sizes.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// The file name of the FILENAME line of the model's input files (the first
// three names of icfile that end in "fem", each opened on lunit) whose
// second word begins like `keyword` and third like `kind` (four characters,
// upper case); blank when there is none, or when keyword or kind is blank.
// A file that does not open: "*** ERROR IN INP_0220 ***" through the
// message store, ierr = -1.
void INP_0220(const std::int32_t* icfile, int lunit, std::string_view keyword,
              std::string_view kind, std::string& name, int lpu, int& ierr);

// Writes " --- Dump from VTKF_INI -----" and the five names under their
// labels to the terminal.
void VTKF_INI(const std::string* names, int lpu, int& ierr);

}  // namespace zanto
