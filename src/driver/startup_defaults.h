// Start-up defaults: the start value of every process-wide setting of an
// analysis, given once per run before any input is read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// Gives the process-wide records (process_records.h) their start values,
// clears the main routine's text tables and per-identifier tables, builds the
// file-extension table UNIEXT, puts the default limits, unit numbers and
// options into the named-parameter store MSTRU and initialises the
// results-file library. In this order:
//   1. the first NHEAD heading lines (72 characters) and the first NFILE file
//      names (256 characters) become blanks, their file units 0; the
//      48-character text becomes blanks;
//   2. UNIEXT (3 characters, entry u for unit u = 1..25): "fem" for units 7,
//      8 and 9, "raf" 10, "dat" 11, "bif" 12, "dat" 15, "dsp" 16, "out" 17,
//      "com" 18, blanks for every other unit;
//   3. the first NTEXT 76-character texts become blanks;
//   4. the unit numbers; the results-file library is initialised with the
//      print unit and then with the bifurcation unit, which it keeps for its
//      messages;
//   5. the limits, the switches, the model sizes and the step state (fields
//      that have no start value here keep theirs);
//   6. the first NIDS entries of the three per-identifier tables become 0;
//   7. the named parameters, into the store found through the start index
//      of MSTRU in the start-index record.
// Counts larger than a table cover the whole table. The 128-character text
// is not used. SETDEF cannot fail: MSTRU must be booked and opened (auto-add
// on) before; an error of the store would be printed by the store itself on
// the print unit.
void SETDEF(std::int32_t* iwa, double* rwa, int nids, int nfile, int nhead, int ntext,
            std::span<std::int32_t> occurrences, std::span<std::int32_t> first_positions,
            std::span<std::int32_t> last_positions, std::span<std::int32_t> file_units,
            std::string_view wide_text, std::span<std::string> uniext,
            std::span<std::string> long_texts, std::span<std::string> heading_lines,
            std::span<std::string> file_names, std::string& short_text);

}  // namespace zanto
