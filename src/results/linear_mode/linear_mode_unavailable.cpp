// Placeholder of the linear-mode analysis driver until its body is built: it
// reports that it is not available in this build and returns a failing
// status.
#include "results/linear_mode/linear_mode.h"

#include "base/error_reporter.h"

namespace zanto {

void Linear_Mode(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Linear_Mode", lpu);
  ierr = -1;
}

}  // namespace zanto
