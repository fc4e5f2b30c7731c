// Placeholder of the time-dependent material update until that subsystem is
// built. A model without time-dependent materials needs nothing of it and
// passes; one with such a material is reported as not available in this
// build and fails.
#include "model/time_dependent_materials.h"

#include "base/error_reporter.h"

namespace zanto {

void TimDepMat01(double*, int nma, const std::int32_t* matyp, int, int, const double*, int,
                 const std::int32_t*, const double*, const double*, int, double, int lpu,
                 int& ierr) {
  for (int m = 1; m <= nma; ++m) {
    if (matyp[m - 1] != kTimeDependentMaterial) continue;
    report_unavailable("TimDepMat01", lpu);
    ierr = -1;
    return;
  }
}

}  // namespace zanto
