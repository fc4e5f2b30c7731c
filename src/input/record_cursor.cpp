// The refusal lines of an input value that the readers do not take.
#include "input/record_cursor.h"

#include <string>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void refuse_record_value(std::string_view routine, std::string_view keyword, double value,
                         int lpu) {
  if (lpu <= 0) return;
  unit_write_line(lpu, "*** ERROR IN " + std::string(routine) + " ***");
  unit_write_line(lpu, "Error during read of *" + RecordCursor::pad8(keyword) + "*  input:");
  unit_write_line(lpu, Edit("Illegal Value                   :").e(value, 14, 6).str());
}

}  // namespace zanto
