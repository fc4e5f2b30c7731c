// Placeholder of the shell-node rotations and of the constraint-equation
// coefficients until they are built. They are reached only by models with
// corotated shells or with constraint equations, which are reported as not
// available in this build and fail.
#include "analysis/nonlinear/constraint_geometry.h"

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

void ADDROT(int, int, int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const std::int32_t*, const double*, double*, int, int lpu,
            int& ierr) {
  report_unavailable("ADDROT", lpu);
  ierr = -1;
}

void LIDPFC(const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const double*, const double*, const double*, const double*,
            double*, const std::int32_t*, const std::int32_t*, int& ierr) {
  report_unavailable("LIDPFC", kUnitPrint);
  ierr = -1;
}

}  // namespace zanto
