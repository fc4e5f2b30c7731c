// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "joints/joint_input.h"

namespace zanto {

void Pro_Fatigue(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int, int lpu,
                 int& ierr) {
  report_unavailable("Pro_Fatigue", lpu);
  ierr = -1;
}

}  // namespace zanto
