// Placeholder of the element update dispatch until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/element_update_dispatch.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void X_ELEM(std::int32_t*, double*, int&, std::int32_t*, double, int, int lpu, int& ierr) {
  report_unavailable("X_ELEM", lpu);
  ierr = -1;
}

}  // namespace zanto
