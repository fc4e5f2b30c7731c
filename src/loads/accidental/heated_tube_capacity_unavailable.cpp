// Placeholder of the heated-tube capacity until it is built: it reports that
// it is not available in this build and fails.
#include "base/error_reporter.h"
#include "loads/accidental/heated_tube_capacity.h"

namespace zanto {

void LOA_0131(int, const double*, double, const double*, int, double*, const std::int32_t*,
              const double*, int, const std::int32_t*, double, double&, int, int lpu, int& ierr) {
  report_unavailable("LOA_0131", lpu);
  ierr = -1;
}

}  // namespace zanto
