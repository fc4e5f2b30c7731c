// Placeholder of the element status tables until they are built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/event_record.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void MKSTAT(std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("MKSTAT", lpu);
  ierr -= 1;
}

}  // namespace zanto
