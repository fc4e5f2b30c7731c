// Placeholder of the ice-load input until it is built: it reports that it is
// not available in this build and fails. The driver calls it only for a
// model with ice loads.
#include "base/error_reporter.h"
#include "loads/environment/ice_load_input.h"
#include "platform/units.h"

namespace zanto {

void Pro_IceLoad(const double*, const std::int32_t*, const std::int32_t*, std::int32_t*, double*,
                 int, int, int lpu, int& ierr) {
  report_unavailable("Pro_IceLoad", lpu);
  ierr = -1;
}

void Ice_Reset(double*, double*, int, int, const std::int32_t*, const std::int32_t*, double*) {
  report_unavailable("Ice_Reset", kUnitTerminalOut);
}

}  // namespace zanto
