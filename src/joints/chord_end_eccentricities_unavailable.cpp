// Placeholder of the member-end eccentricity check: reports that it is not
// available in this build and fails; the points are left untouched.
#include "base/error_reporter.h"
#include "joints/chord_end_eccentricities.h"

namespace zanto {

void CHCKEC(int, int, int, double*, double*, const std::int32_t*, const std::int32_t*,
            std::int32_t*, const double*, int, int, int, int lpu, int& ierr) {
  report_unavailable("CHCKEC", lpu);
  ierr = -1;
}

}  // namespace zanto
