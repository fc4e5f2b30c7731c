// The error blocks of the structure-file record readers (QAF, MERLA) and of
// the number conversion: the reader's "*** ERROR IN"
// line, the "Error during read of *KEYWORD *  input: " line of a failing
// record and reason lines with a value right-aligned in ten columns. All are
// written on the print unit only when it is 1 or above.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// A blank line and "  *** ERROR IN <name> ***".
void qaf_error_head(int lpu, std::string_view name);
// Two blank lines and "   Error during read of *KEYWORD *  input: ".
void qaf_record_line(int lpu, std::string_view keyword);
// "   Error during read of *KEYWORD *  input: " alone.
std::string qaf_read_of(std::string_view keyword);
// The text followed by the value in ten columns.
void qaf_reason(int lpu, std::string_view text, std::int64_t value);
// The text alone.
void qaf_reason(int lpu, std::string_view text);

// The identifier slot of a reader's keyword; 0 (and nothing printed) when
// the identifier table does not know it.
int qaf_slot(std::string_view keyword);

// 1-based position of the first entry of list(1..n) equal to value; 0 when
// none (the form of IPOSIN the readers use for int32 lists).
int qaf_find(std::int32_t value, const std::int32_t* list, int n);

}  // namespace zanto
