// What the input of a run left out: the lines whose keyword the reader does
// not know (skipped when the files are read) and the records the sizing pass
// takes out of the store. A later error that a missing record explains, such
// as a material or geometry number that no record defines, names them as its
// likely cause.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanto {

// A skipped line: its keyword as read (8 characters, trailing blanks cut),
// the file and the line number in it.
struct SkippedLine {
  std::string keyword;
  std::string file;
  int line = 0;
};

// A record read and then taken out of the store: its keyword and the number
// (its first value) under which it would have defined an item.
struct DroppedRecord {
  std::string keyword;
  int number = 0;
};

// The record of one run (cleared when a new run starts reading its files).
struct InputNotes {
  std::vector<SkippedLine> skipped;
  int skipped_total = 0;  // every skipped line, also those beyond the kept ones
  std::vector<DroppedRecord> dropped;
};

InputNotes& input_notes();
void clear_input_notes();

// Notes that a line with an unknown keyword was skipped (the first few are
// kept with their place, the others only counted).
void note_skipped_line(std::string_view keyword, std::string_view file, int line);
// Notes that a record of the keyword with this first value was dropped.
void note_dropped_record(std::string_view keyword, int number);

// The lines that name the skipped lines of unknown keywords as the likely
// cause of an error (none when no line was skipped).
std::vector<std::string> skipped_line_notes();

// The lines that explain why `kind` number `number` (kind "material",
// "geometry", "eccentricity") is defined by no record: a record of that
// number that was read and dropped (its keyword says why), or else that no
// record of it was read, followed by the skipped lines of unknown keywords
// as the likely cause.
std::vector<std::string> missing_number_notes(std::string_view kind, int number);

}  // namespace zanto
