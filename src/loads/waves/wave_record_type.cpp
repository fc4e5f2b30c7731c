#include "loads/waves/wave_record_type.h"

#include "base/error_reporter.h"
#include "base/views.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

bool wave_record_type_ok(const double* record, int want, std::string_view name, int lpu,
                         int& ierr) {
  const int type = nint(record[0]);
  if (type == want) return true;
  write_error_in(lpu, name);
  if (lpu > 0) unit_write_line(lpu, Edit("Illegal Load Type      : ").i(type, 6).str());
  ierr -= 1;
  return false;
}

}  // namespace zanto
