// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "loads/load_option_input.h"

namespace zanto {

void Pro_PushDown(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                  int& ierr) {
  report_unavailable("Pro_PushDown", lpu);
  ierr = -1;
}

void Pro_F2S(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Pro_F2S", lpu);
  ierr = -1;
}

void Pro_Magnet(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                int& ierr) {
  report_unavailable("Pro_Magnet", lpu);
  ierr = -1;
}

}  // namespace zanto
