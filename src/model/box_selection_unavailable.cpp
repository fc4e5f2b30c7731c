// Routines of the model input that this build does not have yet: each
// reports that it is not available and fails.
#include "base/error_reporter.h"
#include "model/element_groups.h"

namespace zanto {

void MOD_0038(int, const double*, int, const double*, const double*, const std::int32_t*,
              const std::int32_t*, const std::int32_t*, std::int32_t*, int& n, int lpu,
              int& ierr) {
  n = 0;
  report_unavailable("MOD_0038", lpu);
  ierr = -1;
}

}  // namespace zanto
