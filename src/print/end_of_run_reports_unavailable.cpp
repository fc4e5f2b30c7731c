// Placeholder of the end-of-run reports until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "print/end_of_run_reports.h"

#include <string>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

void Pri_CFDSect(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Pri_CFDSect", lpu);
  ierr = -1;
}

}  // namespace zanto
