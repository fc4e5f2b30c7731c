// Placeholder of the model input services until they are built. Every
// routine of this file reports that it is not available in this build and
// returns a failing status; its outputs are left untouched.
#include "setup/model_input_services.h"

#include "base/error_reporter.h"

namespace zanto {

void MASNOD(const double*, int, std::int32_t*, int&, int lpu, int& ierr) {
  report_unavailable("MASNOD", lpu);
  ierr = -1;
}

}  // namespace zanto
