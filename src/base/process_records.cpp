// The process-wide records and the main routine's table set.
#include "base/process_records.h"

namespace zanto {

ProcessRecords& process_records() {
  // Built on the first call, so even code running during static initialization gets constructed
  // records.
  static ProcessRecords records;
  return records;
}

// The numeric tables are already 0 through their member initializers; strings would start empty,
// so only they are filled to full length here.
InputPhaseTables::InputPhaseTables() {
  file_names.fill(std::string(kFileNameLength, ' '));
  heading_lines.fill(std::string(kHeadingLineLength, ' '));
  long_texts.fill(std::string(kLongTextLength, ' '));
  short_text.assign(kShortTextLength, ' ');
  wide_text.assign(kWideTextLength, ' ');
  UNIEXT.fill(std::string(kExtensionLength, ' '));
}

InputPhaseTables& input_phase_tables() {
  static InputPhaseTables tables;
  return tables;
}

}  // namespace zanto
