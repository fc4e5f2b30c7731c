/*
 * Writes lines through PrintLines, which drops them when the unit is 0 or below, and turns names
 * into array pointers or parameter values through InputPrintContext, so callers see failed lookups
 * as null or 0.
 */
#include "print/input_print_context.h"

#include <algorithm>
#include <string>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void PrintLines::operator()(std::string_view text) const {
  if (unit > 0) unit_write_line(unit, text);
}

void PrintLines::blank(int n) const {
  for (int k = 0; k < n; ++k) (*this)("");
}

void PrintLines::at(int col, std::string_view text) const {
  (*this)(std::string(static_cast<std::size_t>(std::max(col - 1, 0)), ' ') + std::string(text));
}

void print_number_rows(const PrintLines& out, const std::int32_t* values, int count, int per_line,
                       int lead, int w) {
  // Seven values at three a line give lines of 3, 3 and 1. per_line must be at least 1, or k would
  // not advance.
  for (int k = 0; k < count; k += per_line) {
    Edit e;
    e.x(lead);
    for (int j = k; j < std::min(count, k + per_line); ++j) e.i(values[j], w);
    out(e);
  }
}

std::int32_t* InputPrintContext::ia(std::string_view name) const {
  std::int32_t st = 0;
  return int_array_at(iw, name, lpu, st);
}

double* InputPrintContext::ra(std::string_view name) const {
  std::int32_t st = 0;
  return real_array_at(iw, rw, name, lpu, st);
}

int InputPrintContext::ip(std::string_view name) const {
  // MSTRU is looked up again at each call, so no pointer is kept between calls.
  const std::int32_t* store = ia("MSTRU");
  if (store == nullptr) return 0;
  int st = 0;
  return GTSTRU(store, name, lpu, st);
}

double InputPrintContext::rp(std::string_view name) const {
  const std::int32_t* store = ia("MSTRU");
  if (store == nullptr) return 0.0;
  int st = 0;
  return GTTSTR(store, name, lpu, st);
}

}  // namespace zanto
