// Placeholder of the linear-mode analysis until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/dynamics/eigen_analyses.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void Linear_Mode(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Linear_Mode", lpu);
  ierr = -1;
}

}  // namespace zanto
