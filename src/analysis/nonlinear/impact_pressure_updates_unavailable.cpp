// Placeholder of the impact-energy, pressure-extension and surface-impact
// updates until they are built: each reports that it is not available in
// this build and fails with its outputs untouched.
#include "analysis/nonlinear/impact_pressure_updates.h"

#include "base/error_reporter.h"
#include "base/process_records.h"

namespace zanto {

void IMNRGY(const double*, const double*, const double*, double*, const double*, double, double,
            int, const std::int32_t*, const double*, const double*, double*, int& ierr) {
  report_unavailable("IMNRGY", unitcm().LPU);
  ierr = -1;
}

void PRSEXT(int, const double*, const double*, int, double*, int, const std::int32_t*,
            const std::int32_t*, const std::int32_t*, const std::int32_t*, int, int,
            const std::int32_t*, const double*, const double*, int lpu, int& ierr) {
  report_unavailable("PRSEXT", lpu);
  ierr = -1;
}

void SurfImp_Loa2(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("SurfImp_Loa2", lpu);
  ierr = -1;
}

}  // namespace zanto
