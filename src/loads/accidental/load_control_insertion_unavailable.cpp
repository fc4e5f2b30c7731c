// Placeholder of the load-control insertion until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "loads/accidental/load_control_insertion.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void TMPCON(std::int32_t*, double*, int&, int, int, int, int, int lpu, int& ierr) {
  report_unavailable("TMPCON", lpu);
  ierr = -1;
}

}  // namespace zanto
