// Placeholder of the rotor induction until it is built: a rotor with the
// induction switch on reaches it and fails.
#include "base/error_reporter.h"
#include "loads/environment/rotor_induction.h"

namespace zanto {

void LOA_2300(double, const double*, double, const double*, const double*, const std::int32_t*,
              const std::int32_t*, int, double*, const std::int32_t*, int, const double*, double,
              double, const std::int32_t*, const std::int32_t*, const double*, double&, int,
              const std::int32_t*, int lpu, int& ierr) {
  report_unavailable("LOA_2300", lpu);
  ierr = -1;
}

}  // namespace zanto
