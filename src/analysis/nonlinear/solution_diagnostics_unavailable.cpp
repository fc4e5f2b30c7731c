// Placeholder of the solution-failure diagnostics until that subsystem is
// built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/solution_diagnostics.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void ERRSOL(int, int, int, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
            std::int32_t*, std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("ERRSOL", lpu);
  ierr = -1;
}

}  // namespace zanto
