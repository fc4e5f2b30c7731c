// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "loads/environment/environmental_options.h"

namespace zanto {

void FSII04(std::int32_t*, double*, int, int, int, const double*, const double*, int lpu,
            int& ierr) {
  report_unavailable("FSII04", lpu);
  ierr = -1;
}

void FSII11(std::int32_t*, double*, int, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const double*, const std::int32_t*, const double*,
            const std::int32_t*, const double*, int lpu, int& ierr) {
  report_unavailable("FSII11", lpu);
  ierr = -1;
}

}  // namespace zanto
