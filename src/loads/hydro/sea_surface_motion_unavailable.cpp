// Placeholder of the sea-surface elevation and the vessel motion until the
// hydrodynamic loads are built: reached only by prescribed motions of load
// cases that hold wave records.
#include "loads/hydro/sea_surface_motion.h"

#include "base/error_reporter.h"

namespace zanto {

double SEALEV(double, const double*, const double*, int lpu, int& ierr) {
  report_unavailable("SEALEV", lpu);
  ierr -= 1;
  return 0.0;
}

double RAO_Motion(int, int, const double*, double, double, const double*, const std::int32_t*,
                  const std::int32_t*, const double*, double, int lpu, int& ierr) {
  report_unavailable("RAO_Motion", lpu);
  ierr -= 1;
  return 0.0;
}

}  // namespace zanto
