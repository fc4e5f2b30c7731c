// Placeholder of the tubular-joint interaction until it is built: each
// routine reports that it is not available in this build and fails.
#include "analysis/nonlinear/tubular_joint_interaction.h"

#include "base/error_reporter.h"

namespace zanto {

void Jim_Check(int, const std::int32_t*, const std::int32_t*, double*, const std::int32_t*,
               double*, double*, const std::int32_t*, int, double*, const std::int32_t*,
               const std::int32_t*, int, const std::int32_t*, const std::int32_t*, const double*,
               std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Jim_Check", lpu);
  ierr = -1;
}

void Jim_Update(int, const std::int32_t*, const std::int32_t*, const double*, double*,
                const std::int32_t*, int, double*, const std::int32_t*, const std::int32_t*, int,
                const std::int32_t*, const std::int32_t*, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Jim_Update", lpu);
  ierr = -1;
}

}  // namespace zanto
