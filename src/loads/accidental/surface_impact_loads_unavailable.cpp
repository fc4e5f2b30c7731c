// Placeholder of the surface-impact load magnitude until it is built: it
// reports that it is not available in this build and fails.
#include "base/error_reporter.h"
#include "loads/accidental/surface_impact_loads.h"

namespace zanto {

void SurfImp_Spd(int, const double*, int, const std::int32_t*, double*, const std::int32_t*,
                 const double*, int lpu, int& ierr) {
  report_unavailable("SurfImp_Spd", lpu);
  ierr = -1;
}

}  // namespace zanto
