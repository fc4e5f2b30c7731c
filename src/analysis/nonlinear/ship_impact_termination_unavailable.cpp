// Placeholder of the ship-impact termination until it is built: each
// routine reports that it is not available in this build; those with a
// status fail, DLEVEN leaves the list as it is.
#include "analysis/nonlinear/ship_impact_termination.h"

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

void RSCOLL(int, int&, double&, double, int, int, std::int32_t*, std::int32_t*, int lpu,
            int& ierr) {
  report_unavailable("RSCOLL", lpu);
  ierr = -1;
}

void IMPCON(std::int32_t*, double*, const std::int32_t*, const double*, int, const double*,
            const double*, double, int& ierr) {
  report_unavailable("IMPCON", kUnitPrint);
  ierr = -1;
}

void DLEVEN(int&, std::int32_t*, int) { report_unavailable("DLEVEN", kUnitPrint); }

}  // namespace zanto
