// Files named after the result prefix: the prefix kept in "ICRPRE" (one
// character a word) with an ending appended.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// The result prefix without trailing blanks followed by `ending`, opened on
// `unit` (sequential, formatted, status UNKNOWN). False when "ICRPRE" is not
// booked, its text cannot be converted or the file cannot be opened; `name`
// holds the file name when it could be made.
bool open_result_prefix_file(std::int32_t* iwa, double* rwa, std::string_view ending, int unit,
                             int lpu, std::string& name);

}  // namespace zanto
