// Placeholder of the model input services until they are built. Every
// routine of this file reports that it is not available in this build and
// returns a failing status; its outputs are left untouched.
#include "setup/model_input_services.h"

#include "base/error_reporter.h"

namespace zanto {

void UPMSC(const std::int32_t*, const std::int32_t*, const std::int32_t*, std::int32_t*, int, int,
           int, int lpu, int& ierr) {
  report_unavailable("UPMSC", lpu);
  ierr = -1;
}

}  // namespace zanto
