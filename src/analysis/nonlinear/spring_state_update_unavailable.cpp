// Placeholder of the nonlinear spring state update until it is built: each
// routine reports that it is not available in this build and fails.
#include "analysis/nonlinear/spring_state_update.h"

#include "base/error_reporter.h"

namespace zanto {

void SPRCH2(int, int, const std::int32_t*, const double*, int, double*, const std::int32_t*,
            const double*, const double*, int, int&, std::int32_t*, const std::int32_t*,
            int lpu, int& ierr) {
  report_unavailable("SPRCH2", lpu);
  ierr = -1;
}

void SPRDSP(int, const std::int32_t*, const double*, int, double*, const std::int32_t*,
            const double*, int, int lpu, int& ierr) {
  report_unavailable("SPRDSP", lpu);
  ierr = -1;
}

void SPRRAT(int, const double*, double*, int, const std::int32_t*, int, const double*, int lpu,
            int& ierr) {
  report_unavailable("SPRRAT", lpu);
  ierr = -1;
}

}  // namespace zanto
