// Turbine fault scenarios (not built yet).
#include "control/turbine_faults.h"

#include "base/error_reporter.h"

namespace zanto {

void CTR_5300(int, double, double*, double, int, const double*, int&, double*, const double*, int,
              int lpu, int& ierr) {
  report_unavailable("CTR_5300", lpu);
  ierr = -1;
}

}  // namespace zanto
