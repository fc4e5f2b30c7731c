// The refusal lines of the load-input readers: the routine line, and the
// read block naming the keyword with one case line.
#pragma once

#include <string>
#include <string_view>

#include "input/record_processing.h"

namespace zanto {

// An empty line and "  *** ERROR IN <routine> ***".
inline void load_routine_line(int lpu, std::string_view routine) {
  say(lpu, "");
  say(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
}

// The routine line, two empty lines, "   Error during read of *KEYWORD *
// input: " and, unless text is empty, the case line (text and value in 10
// columns).
inline void load_read_refusal(int lpu, std::string_view routine, std::string_view keyword,
                              std::string_view text = {}, int value = 0) {
  load_routine_line(lpu, routine);
  say(lpu, "");
  say(lpu, "");
  say(lpu, star_read_line(keyword));
  if (!text.empty()) say(lpu, int_line(text, value));
}

}  // namespace zanto
