// Lookups over the identifier vocabulary: identifier text to slot (GTIDEN)
// and slot to identifier text (GTCHID).
#include "input/identifier_vocabulary.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

void GTIDEN(std::string_view ident, int& slot, int lpu, int& iflag) {
  slot = 0;
  iflag = 0;
  const std::string text = pad_to(ident, 8);

  // The lowest slot wins: a name that stands twice is always found at the
  // first of its slots.
  for (int k = 1; k <= kIdentifierSlots; ++k) {
    if (kIdentifierTable[k - 1] == text) {
      slot = k;
      return;
    }
  }

  // Names that the input passes over quietly.
  for (const std::string_view entry : kIgnoreList) {
    if (entry == text) return;
  }

  iflag = -1;
  if (lpu > 0) {
    write_error_in(lpu, "GTIDEN", {.indent = 2, .empty_line_before = true});
    unit_write_line(lpu, "      PARAMETER NOT FOUND:" + text);
    unit_write_line(lpu, "      LEAVING GTIDEN");
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
  }
}

void GTCHID(int slot, std::string& text, int lpu, int& ierr) {
  text.assign(8, ' ');
  if (slot <= 0) return;
  if (slot <= kIdentifierSlots) {
    text.assign(kIdentifierTable[slot - 1]);
    return;
  }
  write_error_in(lpu, "GTCHID", {.indent = 2, .empty_line_before = true});
  unit_write_line(lpu, Edit("      Too high id-number :").i(slot, 10).str());
  unit_write_line(lpu, "      Leaving GTCHID");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  ierr -= 1;
}

}  // namespace zanto
