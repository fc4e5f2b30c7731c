// Error blocks of the structure-file record readers (see record_reports.h).
#include "model/record_reports.h"

#include "data/pointer_lists.h"
#include "input/identifier_vocabulary.h"
#include "input/keyword_records.h"

namespace zanto {

void qaf_error_head(int lpu, std::string_view name) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(name) + " ***");
}

std::string qaf_read_of(std::string_view keyword) {
  return "   Error during read of *" + keyword8(keyword) + "*  input: ";
}

void qaf_record_line(int lpu, std::string_view keyword) {
  write_line(lpu, "");
  write_line(lpu, "");
  write_line(lpu, qaf_read_of(keyword));
}

void qaf_reason(int lpu, std::string_view text, std::int64_t value) {
  write_line(lpu, detail_i10(text, value));
}

void qaf_reason(int lpu, std::string_view text) { write_line(lpu, text); }

int qaf_slot(std::string_view keyword) {
  int slot = 0, flag = 0;
  GTIDEN(keyword, slot, -1, flag);
  return flag == 0 ? slot : 0;
}

int qaf_find(std::int32_t value, const std::int32_t* list, int n) {
  return IPOSIN(value, list, n);
}

}  // namespace zanto
