// The quote-frame refusal of the load readers: the routine line, two empty
// lines, "   Error during read of "KEYWORD" input " and the case lines.
#pragma once

#include <string>
#include <string_view>

#include "input/record_processing.h"
#include "loads/input/load_input_messages.h"

namespace zanto {

// Routine line, frame and, unless text is empty, one case line (text and
// value in 10 columns).
inline void load_quote_refusal(int lpu, std::string_view routine, std::string_view keyword,
                               std::string_view text = {}, int value = 0) {
  load_routine_line(lpu, routine);
  say(lpu, "");
  say(lpu, "");
  say(lpu, quote_read_line(keyword));
  if (!text.empty()) say(lpu, int_line(text, value));
}

}  // namespace zanto
