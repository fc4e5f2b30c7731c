// Placeholder of the spring curve forces until they are built. A call that
// would do nothing (no equilibrium iterations; a spring other than type 491
// for the straight length) succeeds, so models without such springs run;
// any other call reports that the routine is not available in this build
// and fails with its outputs untouched.
#include "analysis/nonlinear/spring_curve_forces.h"

#include "base/error_reporter.h"

namespace zanto {

void SPRFOR(int, double*, const std::int32_t*, double*, int, double*, const std::int32_t*,
            const double*, const std::int32_t*, const double*, int, int, int itflag, int lpu,
            int& ierr) {
  if (itflag <= 0) return;
  report_unavailable("SPRFOR", lpu);
  ierr = -1;
}

void SPRLEN(int iel, double*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const double*, double*, double*, const std::int32_t* meltyp, int lpu, int& ierr) {
  if (meltyp[iel - 1] != 491) return;
  report_unavailable("SPRLEN", lpu);
  ierr = -1;
}

}  // namespace zanto
