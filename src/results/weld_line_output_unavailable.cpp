// Placeholder of the weld-line stress output until it is built: a model with
// weld lines is reported and fails.
#include "base/error_reporter.h"
#include "results/weld_line_output.h"

namespace zanto {

void WldLin00(std::int32_t*, double*, int, double, int lpu, int& ierr) {
  report_unavailable("WldLin00", lpu);
  ierr = -1;
}

}  // namespace zanto
