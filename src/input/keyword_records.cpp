// Reading and reporting keyword records (see keyword_records.h).
#include "input/keyword_records.h"

#include <cmath>

#include "base/views.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_walk.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

int keyword_slot(std::string_view keyword) {
  int slot = 0, flag = 0;
  GTIDEN(keyword, slot, -1, flag);
  return flag == 0 ? slot : 0;
}

std::string keyword8(std::string_view keyword) { return pad_to(keyword, 8); }

std::string quoted_read_line(std::string_view keyword) {
  return "   Error during read of \"" + keyword8(keyword) + "\" input ";
}

std::string detail_i10(std::string_view text, std::int64_t value) {
  return Edit(text).i(value, 10).str();
}

void write_line(int lpu, std::string_view line) {
  if (lpu >= 1) unit_write_line(lpu, line);
}

void ReadErrorReport::header() const {
  if (spaced_) write_line(lpu_, "");
  write_line(lpu_, head_);
  if (spaced_) {
    write_line(lpu_, "");
    write_line(lpu_, "");
  }
  ierr_ = -1;
}

void ReadErrorReport::operator()(std::string_view key, std::string_view detail) const {
  header();
  write_line(lpu_, quoted_read_line(key));
  write_line(lpu_, detail);
}

void ReadErrorReport::operator()(std::string_view key, std::string_view detail,
                                 std::int64_t value) const {
  (*this)(key, detail_i10(detail, value));
}

bool ReadErrorReport::slot(std::string_view key, int& s) const {
  int flag = 0;
  GTIDEN(key, s, lpu_, flag);
  if (flag == 0) return true;
  header();
  return false;
}

}  // namespace zanto
