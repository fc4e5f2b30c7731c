// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "loads/hydro/drag_segment_model.h"

namespace zanto {


void LOA_1236(std::int32_t*, double*, int, int, const std::int32_t*, const std::int32_t*,
              const std::int32_t*, const double*, const std::int32_t*, const double*, int lpu,
              int& ierr) {
  report_unavailable("LOA_1236", lpu);
  ierr = -1;
}

}  // namespace zanto
