// Placeholder of the curve-argument temperature reduction until the fibre
// beam material builds it: a temperature that asks for no reduction runs;
// any other is refused as not available.
#include "base/error_reporter.h"
#include "model/temperature_reduction.h"

namespace zanto {

double TMPRED_2(std::string_view, double t, const std::int32_t*, const double*, int, int lpu,
                int& ierr) {
  if (t <= 0.0) return 1.0;
  report_unavailable("TMPRED_2", lpu);
  ierr = -1;
  return 1.0;
}

}  // namespace zanto
