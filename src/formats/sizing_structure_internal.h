// Helpers shared by the structure-sizing routines (sizing_structure.h):
// printing on a unit that may be absent, slot lookup and the walk over every record of the input-record store.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "input/identifier_vocabulary.h"
#include "input/record_cursor.h"
#include "platform/units.h"

namespace zanto::sizing_structure {

// Writes a line on a unit when the unit is positive.
inline void put(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// A blank line and "  *** ERROR IN <routine> ***".
inline void error_line(int unit, std::string_view routine) {
  put(unit, "");
  put(unit, std::string("  *** ERROR IN ") + std::string(routine) + " ***");
}

// The slot of a known identifier, 0 when it has none (nothing printed).
inline int slot_of(std::string_view ident) {
  int slot = 0, iflag = 0;
  GTIDEN(ident, slot, -1, iflag);
  return iflag == 0 ? slot : 0;
}

// The identifier text without trailing blanks.
inline std::string trimmed(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// Walks every record from position ipos to the end marker (a slot word 0),
// calling visit(const RecordCursor&) for each record whose slot names an
// identifier; visit returns false to stop the walk. A slot outside the
// vocabulary is reported by GTCHID on lpu; a slot without an identifier, a
// negative or unreadable value count end the walk too. Returns 0 when the
// end marker (or a stop by visit) was reached, -1 on a record that cannot be
// read.
template <class Visit>
int walk_store(const double* rwa, int ipos, int lpu, Visit&& visit) {
  if (rwa == nullptr || ipos < 1) return -1;
  RecordCursor r = RecordCursor::whole_store(rwa, ipos);
  for (;;) {
    const int got = r.next(lpu);
    if (got <= 0) return got;
    if (r.key().find_first_not_of(std::string_view(" \0", 2)) == std::string::npos) return -1;
    if (!visit(r)) return 0;
  }
}

}  // namespace zanto::sizing_structure
