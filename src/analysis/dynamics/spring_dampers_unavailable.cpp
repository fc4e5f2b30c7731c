// Placeholder of the spring dampers until they are built: a model without
// damped elements never reaches it; it reports that it is not available in
// this build and fails.
#include "analysis/dynamics/spring_dampers.h"

#include "base/error_reporter.h"

namespace zanto {

void Damp02(int, const double*, const double*, const double*, const std::int32_t*, const double*,
            double, const double*, const std::int32_t*, const std::int32_t*, double*, int lpu,
            int& ierr) {
  report_unavailable("Damp02", lpu);
  ierr = -1;
}

}  // namespace zanto
