// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "input/model_input_stages.h"

namespace zanto {

void Pro_ChgModel(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                  int& ierr) {
  report_unavailable("Pro_ChgModel", lpu);
  ierr = -1;
}

}  // namespace zanto
