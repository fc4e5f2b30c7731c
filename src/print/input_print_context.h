// What the sections of the input print share: the work array, the print
// unit of the lookups, the unit the lines go to, the input print level, and
// small helpers to write lines and number lists.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Lines written to one unit; a unit of 0 or below receives nothing.
struct PrintLines {
  int unit = 0;
  void operator()(std::string_view text) const;
  // n empty lines.
  void blank(int n = 1) const;
  // The text starting in column col (col - 1 blanks before it).
  void at(int col, std::string_view text) const;
};

// Integers n a line: each line starts with `lead` blanks, each number
// right-aligned in w columns; nothing for count < 1.
void print_number_rows(const PrintLines& out, const std::int32_t* values, int count, int per_line,
                       int lead, int w);

// The external number of an internal one through a 1-based table; 0 for an
// internal number of 0 or less or without a table.
inline int external_number(const std::int32_t* table, int internal) {
  return table != nullptr && internal >= 1 ? table[internal - 1] : 0;
}

// The work array and the settings of one input print.
struct InputPrintContext {
  std::int32_t* iw = nullptr;
  double* rw = nullptr;
  int lpu = 0;       // unit of the lookup messages
  PrintLines out;    // the print file
  int level = 1;     // input print level
  // The first item of a named array; nullptr when the lookup fails (the
  // lookup prints its own message on lpu).
  std::int32_t* ia(std::string_view name) const;
  double* ra(std::string_view name) const;
  // Named parameters of MSTRU (0 when absent).
  int ip(std::string_view name) const;
  double rp(std::string_view name) const;
};

}  // namespace zanto
