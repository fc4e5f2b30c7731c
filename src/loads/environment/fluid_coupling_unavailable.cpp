// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "loads/environment/environmental_options.h"

namespace zanto {

void Pro_HubCoord(int, std::int32_t*, std::int32_t*, double*, int, double*, int, int, const double*,
                  const std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Pro_HubCoord", lpu);
  ierr = -1;
}


}  // namespace zanto
