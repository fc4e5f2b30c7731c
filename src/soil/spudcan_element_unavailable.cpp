// Placeholder of the spud-can element until the foundation elements are
// built: every instruction reports that it is not available in this build
// and fails; outputs are left untouched.
#include "base/error_reporter.h"
#include "soil/spudcan_element.h"

namespace zanto {

void SPUCEL(std::int32_t*, double*, std::string_view, int, int&, int&, double&, double*,
            int lpu, int& ierr) {
  report_unavailable("SPUCEL", lpu);
  ierr = -1;
}

}  // namespace zanto
