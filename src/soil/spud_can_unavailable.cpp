// Placeholder of the spud-can element until the pile-soil subsystem is
// built. The routine reports that it is not available in this build and
// returns a failing status; its outputs are left untouched.
#include "soil/spud_can.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void SPUCEL(std::int32_t*, double*, std::string_view, int, int&, int&, double&, double*, int lpu,
            int& ierr) {
  report_unavailable("SPUCEL", lpu);
  ierr -= 1;
}

}  // namespace zanto
