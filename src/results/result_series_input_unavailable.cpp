// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "results/result_series_input.h"

namespace zanto {

void ProDynRes3(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int, int, int,
                int&, int&, int lpu, int& ierr) {
  report_unavailable("ProDynRes3", lpu);
  ierr = -1;
}

}  // namespace zanto
