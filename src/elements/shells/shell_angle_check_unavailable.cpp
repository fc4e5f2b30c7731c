// The corner-angle check until the shell elements are built: a model without
// plate or shell elements gets the check's heading and its "none found"
// summary; any other is refused as not available.
#include "base/error_reporter.h"
#include "elements/shells/shell_angle_check.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void Pro_Illegal_Shell(const double*, const std::int32_t*, const std::int32_t*, int nel,
                       const std::int32_t*, const void*, const double*, const void*,
                       const std::int32_t*, const std::int32_t*, std::int32_t* meltyp,
                       std::int32_t*, double*, int lpu, int& ierr) {
  for (int e = 0; e < nel; ++e) {
    const int t = meltyp[e];
    if (t == 9 || t == 24 || t == 25) {
      report_unavailable("Pro_Illegal_Shell", lpu);
      ierr = -1;
      return;
    }
  }
  const std::string indent(8, ' ');
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     ----    C H E C K I N G    S H E L L -  E L E M E N T    A N G L E S  -----");
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit(indent).a("Minimum Corner Angle for shell  elem   :").f(10.0, 10, 3));
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, indent + "----------------------------------");
  unit_write_line(lpu, indent + ".... Checking Shell Elements      ");
  unit_write_line(lpu, indent + "----------------------------------");
  unit_write_line(lpu, "");
  unit_write_line(lpu, indent + "No shell elements found. ");
}

}  // namespace zanto
