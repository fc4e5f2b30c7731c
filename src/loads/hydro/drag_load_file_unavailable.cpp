// Placeholder of the heading command of auxiliary command files until it is
// built: reports that it is not available in this build and fails.
#include "base/error_reporter.h"
#include "loads/hydro/drag_load_file.h"

namespace zanto {

void Cmd_Read01(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Cmd_Read01", lpu);
  ierr = -1;
}

}  // namespace zanto
