// Placeholder of the surface-impact update after a step until it is
// built. Every routine of this file reports that it is not available in this
// build and fails.
#include "base/error_reporter.h"
#include "loads/accidental/step_end_accidental.h"

namespace zanto {

void SurfImp_05(int, const std::int32_t*, const double*, int, std::int32_t*, double*, int,
                const std::int32_t*, const double*, const std::int32_t*, double*, double*, int,
                int lpu, int& ierr) {
  report_unavailable("SurfImp_05", lpu);
  ierr = -1;
}

}  // namespace zanto
