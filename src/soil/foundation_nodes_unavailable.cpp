// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "soil/foundation_nodes.h"

namespace zanto {

void FDIMAN(double*, const std::int32_t*, const std::int32_t*, std::int32_t*, int, int, int, int,
            int, int, int lpu, int& ierr) {
  report_unavailable("FDIMAN", lpu);
  ierr = -1;
}

}  // namespace zanto
