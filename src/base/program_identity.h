// The program's name and version as its banners show them.
#pragma once

#include <string_view>

namespace zanto {

inline constexpr std::string_view kProgramName = "ZANTO";
inline constexpr std::string_view kProgramVersion = "1-0";

}  // namespace zanto
