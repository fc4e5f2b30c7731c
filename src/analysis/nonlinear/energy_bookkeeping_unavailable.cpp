// Placeholder of the energy bookkeeping until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/energy_bookkeeping.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void ENG000(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("ENG000", lpu);
  ierr = -1;
}

}  // namespace zanto
