// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "loads/load_option_input.h"

namespace zanto {

void Pro_SprFrc(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                int& ierr) {
  report_unavailable("Pro_SprFrc", lpu);
  ierr = -1;
}

void Pro_SprDmp(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                int& ierr) {
  report_unavailable("Pro_SprDmp", lpu);
  ierr = -1;
}

void Pro_SpriDisp(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                  int& ierr) {
  report_unavailable("Pro_SpriDisp", lpu);
  ierr = -1;
}

void Pro_PipeFlow(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                  int& ierr) {
  report_unavailable("Pro_PipeFlow", lpu);
  ierr = -1;
}

void Pro_AccField(const double*, const std::int32_t*, const std::int32_t*, const std::int32_t*, int,
                  std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("Pro_AccField", lpu);
  ierr = -1;
}

void Pro_PH00(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
              int& ierr) {
  report_unavailable("Pro_PH00", lpu);
  ierr = -1;
}

}  // namespace zanto
