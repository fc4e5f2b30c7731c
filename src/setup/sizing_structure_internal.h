// Helpers shared by the structure-sizing routines (sizing_structure.h):
// printing on a unit that may be absent, whole numbers from record values,
// slot lookup and the walk over every record of the input-record store.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "input/identifier_vocabulary.h"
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

// A record value as a whole number: the nearest integer, halves away from
// zero, clipped to the 32-bit range (a value that is not a number gives 0).
inline std::int32_t whole(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return nint(x);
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

// One record of the store: its position, slot, value count and values
// (value(k) for k = 1..n).
struct Record {
  const double* rwa;
  int pos;
  int slot;
  int n;
  double value(int k) const { return rwa[pos + k]; }
  std::int32_t ivalue(int k) const { return k <= n ? whole(value(k)) : 0; }
};

// Walks every record from position ipos to the end marker (a slot word 0),
// calling visit(const Record&) for each record whose slot names an
// identifier; visit returns false to stop the walk. A slot outside the
// vocabulary is reported by GTCHID on lpu; a slot without an identifier, a
// negative or unreadable value count end the walk too. Returns 0 when the end marker (or a stop by visit) was
// reached, -1 on a record that cannot be read.
template <class Visit>
int walk_store(const double* rwa, int ipos, int lpu, Visit&& visit) {
  if (rwa == nullptr || ipos < 1) return -1;
  for (int p = ipos;;) {
    const double s = rwa[p - 1];
    if (s == 0.0) return 0;
    if (!(std::fabs(s) < 2147483647.5)) return -1;
    const int slot = nint(s);
    const double c = rwa[p];
    if (!(c >= 0.0 && c < 2147483647.5)) return -1;
    const int n = nint(c);
    if (slot < 1 || slot > kIdentifierSlots) {
      std::string text;
      int err = 0;
      GTCHID(slot, text, lpu, err);
      return -1;
    }
    const std::string_view name = kIdentifierTable[static_cast<std::size_t>(slot - 1)];
    if (name.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return -1;
    if (!visit(Record{rwa, p, slot, n})) return 0;
    if (static_cast<long long>(p) + n + 2 > 2147483647LL) return -1;
    p += n + 2;
  }
}

}  // namespace zanto::sizing_structure
