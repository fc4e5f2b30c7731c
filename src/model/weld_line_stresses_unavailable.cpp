// Placeholder of the weld-line hot-spot stresses until they are built: a
// model with weld lines is reported and fails; its outputs are left
// untouched.
#include "base/error_reporter.h"
#include "model/weld_line_stresses.h"

namespace zanto {

void MOD_4033(int, const std::int32_t*, const std::int32_t*, double*, const std::int32_t*, int,
              const std::int32_t*, const std::int32_t*, int, const std::int32_t*, int, double, int,
              int lpu, int& ierr) {
  report_unavailable("MOD_4033", lpu);
  ierr = -1;
}

}  // namespace zanto
