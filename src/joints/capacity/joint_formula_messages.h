// The message block that the joint formula routines print for a joint type
// (or joint degree of freedom) they do not know: an empty line, the header
// indented by two blanks, the body and the closing line indented by six
// blanks (a body may hold a second, unindented line), then three empty lines.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "input/keyword_records.h"

namespace zanto {

inline constexpr std::string_view kJntNeitherKYX = "THE JOINT IS NEITHER \"K\" NOR \"Y\" NOR \"X\"";
inline constexpr std::string_view kJntNeitherKY = "THE JOINT IS NEITHER \"K\" NOR \"Y\"";

inline void jnt_print_neither(int lpu, std::string_view routine, std::string_view body,
                              std::string_view closing_routine) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
  write_line(lpu, "      " + std::string(body));
  write_line(lpu, "      LEAVING " + std::string(closing_routine));
  for (int k = 0; k < 3; ++k) write_line(lpu, "");
}

// The block for an unknown joint degree of freedom.
inline void jnt_print_not_a_dof(int lpu, std::string_view closing_routine) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN JNTMSL ***");
  write_line(lpu, "      JOINT DEGREE OF FREEDOM IS NEITHER ");
  write_line(lpu, "\"axC\" NOR \"axT\" NOR \"ipb\" NOR \"opb\"");
  write_line(lpu, "      LEAVING " + std::string(closing_routine));
  for (int k = 0; k < 3; ++k) write_line(lpu, "");
}

// The joint type letter of a type text ('Y', 'X' or 'K'), 0 for any other.
inline char jnt_type_letter(std::string_view type) {
  if (type.empty()) return 0;
  const char c = type.front();
  return (c == 'Y' || c == 'X' || c == 'K') ? c : 0;
}

// The joint degree of freedom (1 axial compression, 2 axial tension,
// 3 in-plane and 4 out-of-plane bending) of a name "axC"/"axc", "axT"/"axt",
// "ipb", "opb", compared without case; 0 for any other name.
inline int jnt_dof_component(std::string_view name) {
  static constexpr std::string_view kNames[] = {"axc", "axt", "ipb", "opb"};
  if (name.size() < 3) return 0;
  char low[3];
  for (int i = 0; i < 3; ++i)
    low[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  for (int c = 0; c < 4; ++c) {
    if (std::string_view(low, 3) == kNames[c]) return c + 1;
  }
  return 0;
}

}  // namespace zanto
