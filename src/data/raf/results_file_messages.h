// Message writer of the results-file library: a fixed table of 80 messages
// with codes 1000 to 1079, each with a severity, a marker and a detail form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zanto {

enum class RafSeverity { Info, Warning, Error, Fatal };

struct RafMessageDef {
  RafSeverity severity = RafSeverity::Error;
  int form = 0;      // detail line: 0 none, 1 file, 4 file and array entry
  std::string text;  // the message text, "<I>" and "<A>" not yet replaced
};

// The table entry of a code (sign dropped); codes outside 1000..1079 get the
// "Error no ... (No text defined for this error number)" entry.
RafMessageDef raf_message_def(std::int32_t code);

// Reports a code for a routine about the file on `unit`: writes the header,
// the detail line of the code's form and the message line to the unit given
// to RAFINI (nothing for INFO, nothing when that unit is not positive).
// `ival` replaces "<I>" (absent: "<UNKNOWN>"), `aval` replaces "<A>" (absent:
// "*DUMMY*"). Form 4 shows the library's current entry. Returns -code for
// ERROR and FATAL ERROR, +code otherwise, whether written or not.
std::int32_t raf_message(std::int32_t code, std::string_view routine, std::int32_t unit,
                         std::optional<std::int64_t> ival = std::nullopt,
                         std::optional<std::string_view> aval = std::nullopt);

// The trace of a routine that passes on a failure: an empty line and
// " *** Error return from " with the routine's name, on the error unit.
void raf_trace(std::string_view routine);

}  // namespace zanto
