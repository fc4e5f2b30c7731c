// Placeholder of the blade angles until the rotor loads are built: a model
// without blade elements passes; one with them is reported as not
// available in this build and fails.
#include "loads/environment/blade_angles.h"

#include "base/error_reporter.h"

namespace zanto {

void LOA_2050(const std::int32_t*, const double*, const std::int32_t*, const std::int32_t*,
              int nbladelm, double*, const std::int32_t*, const double*, int, int, int lpu,
              int& ierr) {
  if (nbladelm < 1) return;
  report_unavailable("LOA_2050", lpu);
  ierr = -1;
}

}  // namespace zanto
