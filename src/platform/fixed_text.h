// Fixed-length, blank-padded texts as the program keeps names and fields.
#pragma once

#include <string>
#include <string_view>

namespace zanto {

// s cut or blank-padded to exactly n characters.
std::string pad_to(std::string_view s, std::size_t n);
// s without trailing blanks.
std::string_view trim_right(std::string_view s);
// s without leading and trailing blanks.
std::string_view trim(std::string_view s);
// Letters a-z raised to A-Z; every other character unchanged.
std::string upper_ascii(std::string_view s);
// A name as every store of the program keeps it: trimmed, upper-cased and
// blank-padded to n characters (8 by default).
std::string name_field(std::string_view s, std::size_t n = 8);

// Position of the last non-blank character; 0 when the text is empty or all
// blank. Only the blank (code 32) counts as blank.
int LENTRM(std::string_view text);

}  // namespace zanto
