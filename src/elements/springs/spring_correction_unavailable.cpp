// Placeholder of the equation correction of the curve springs until the
// spring force routine it evaluates is reachable from the element layer: it
// reports that it is not available in this build and fails.
#include "base/error_reporter.h"
#include "elements/springs/classic_springs.h"

namespace zanto {

void SPRFOR_CORR(int, const double*, const std::int32_t*, const double*, int, const double*,
                 const std::int32_t*, const double*, const std::int32_t*, const double*, int, int,
                 double*, int lpu, int& ierr) {
  report_unavailable("SPRFOR_CORR", lpu);
  ierr = -1;
}

}  // namespace zanto
