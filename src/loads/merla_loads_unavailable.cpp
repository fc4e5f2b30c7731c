// Placeholder of the reading of load-case titles from MERLA interface files
// until it is built: it reports that it is not available in this build and
// returns a failing status; its outputs are left untouched.
#include "base/error_reporter.h"
#include "loads/merla_loads.h"

namespace zanto {

void Pro_TDLOAD(int, const std::int32_t*, std::int32_t*, int, const std::int32_t*, int, int lpu,
                int& ierr) {
  report_unavailable("Pro_TDLOAD", lpu);
  ierr = -1;
}

}  // namespace zanto
