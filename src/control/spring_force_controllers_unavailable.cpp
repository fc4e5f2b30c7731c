// Placeholder of the spring-force controllers until the control systems are
// built: every routine reports that it is not available in this build and
// fails; its outputs are left untouched.
#include "control/spring_force_controllers.h"

#include "base/error_reporter.h"

namespace zanto {

void CTR_1200(double&, const double*, const std::int32_t*, const std::int32_t*,
              const std::int32_t*, const double*, const double*, int, int lpu, int& ierr) {
  report_unavailable("CTR_1200", lpu);
  ierr = -1;
}

void CTR_1300(int, double&, const double*, double, double, double, int lpu, int& ierr) {
  report_unavailable("CTR_1300", lpu);
  ierr = -1;
}

void CTR_1400(int, double&, const double*, double, double, double, int lpu, int& ierr) {
  report_unavailable("CTR_1400", lpu);
  ierr = -1;
}

}  // namespace zanto
