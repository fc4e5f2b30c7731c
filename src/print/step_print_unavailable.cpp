// Placeholder of the reaction print until the node reaction it needs is
// built: reports that it is not available in this build and fails.
#include "base/error_reporter.h"
#include "print/step_print.h"

namespace zanto {

void Reac_Pri(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Reac_Pri", lpu);
  ierr = -1;
}

}  // namespace zanto
