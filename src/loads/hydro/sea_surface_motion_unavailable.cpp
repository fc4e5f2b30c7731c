// Placeholder of the vessel motion from response tables until the vessel
// loads are built: reached only by prescribed motions of vessel nodes.
#include "loads/hydro/sea_surface_motion.h"

#include "base/error_reporter.h"

namespace zanto {

double RAO_Motion(int, int, const double*, double, double, const double*, const std::int32_t*,
                  const std::int32_t*, const double*, double, int lpu, int& ierr) {
  report_unavailable("RAO_Motion", lpu);
  ierr -= 1;
  return 0.0;
}

}  // namespace zanto
