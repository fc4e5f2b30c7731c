// Placeholders of the wind and ice step loads until they are built. Every
// routine of this file reports that it is not available in this build and
// fails; a model without wind or ice load cases never reaches them.
#include "loads/environment/environment_step_loads.h"

#include "base/error_reporter.h"

namespace zanto {

void Load_Wind(std::int32_t*, double*, int, double, double*, double*, int lpu, int& ierr) {
  report_unavailable("Load_Wind", lpu);
  ierr = -1;
}

void Load_Ice(std::int32_t*, double*, int, double, double*, double*, int lpu, int& ierr) {
  report_unavailable("Load_Ice", lpu);
  ierr = -1;
}

}  // namespace zanto
