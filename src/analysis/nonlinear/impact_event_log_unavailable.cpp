// Placeholder of the impact event log until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/impact_event_log.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void Event_Si(std::int32_t*, double*, int&, double, int lpu, int& ierr) {
  report_unavailable("Event_Si", lpu);
  ierr = -1;
}

}  // namespace zanto
