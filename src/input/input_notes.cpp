// What the input of a run left out (see input_notes.h).
#include "input/input_notes.h"

#include <algorithm>
#include <cstddef>

namespace zanto {

namespace {

// Skipped lines kept with their place; the rest are only counted.
constexpr std::size_t kKeptSkippedLines = 20;
// Skipped lines named in one explanation.
constexpr std::size_t kNamedSkippedLines = 3;

// Why a record of this keyword is dropped, for the explanation of a number
// that it would have defined.
std::string dropped_reason(std::string_view keyword) {
  if (keyword == "ELASTIC") {
    return "ELASTIC records are not used by the analysis: give elastic-plastic materials "
           "(MISOIEP) instead";
  }
  return std::string(keyword) + " records are not used by the analysis";
}

std::string place(const SkippedLine& s) {
  return s.keyword + " in line " + std::to_string(s.line) + " of file " + s.file;
}

}  // namespace

InputNotes& input_notes() {
  static InputNotes notes;
  return notes;
}

void clear_input_notes() { input_notes() = InputNotes{}; }

void note_skipped_line(std::string_view keyword, std::string_view file, int line) {
  InputNotes& n = input_notes();
  ++n.skipped_total;
  if (n.skipped.size() < kKeptSkippedLines) {
    n.skipped.push_back({std::string(keyword), std::string(file), line});
  }
}

void note_dropped_record(std::string_view keyword, int number) {
  input_notes().dropped.push_back({std::string(keyword), number});
}

std::vector<std::string> skipped_line_notes() {
  const InputNotes& n = input_notes();
  std::vector<std::string> lines;
  if (n.skipped.empty()) return lines;
  const std::size_t named = std::min(n.skipped.size(), kNamedSkippedLines);
  lines.push_back(n.skipped_total == 1
                      ? "   Likely cause: a line skipped for its unknown keyword:"
                      : "   Likely cause: lines skipped for their unknown keywords:");
  for (std::size_t i = 0; i < named; ++i) lines.push_back("     " + place(n.skipped[i]));
  const int more = n.skipped_total - static_cast<int>(named);
  if (more > 0) lines.push_back("     and " + std::to_string(more) + " more");
  return lines;
}

std::vector<std::string> missing_number_notes(std::string_view kind, int number) {
  const InputNotes& n = input_notes();
  std::vector<std::string> lines;
  if (kind == "material") {
    for (const DroppedRecord& d : n.dropped) {
      if (d.number != number) continue;
      lines.push_back("   The " + d.keyword + " record of material number " +
                      std::to_string(number) + " was read and dropped:");
      lines.push_back("   " + dropped_reason(d.keyword));
      return lines;
    }
  }
  lines.push_back("   No record of the input defines " + std::string(kind) + " number " +
                  std::to_string(number));
  for (std::string& l : skipped_line_notes()) lines.push_back(std::move(l));
  return lines;
}

}  // namespace zanto
