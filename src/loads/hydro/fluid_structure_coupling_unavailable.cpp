// Placeholder of the fluid-structure coupling until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "loads/hydro/fluid_structure_coupling.h"

#include <string>
#include <string_view>

#include "driver/error_reporter.h"

namespace zanto {

namespace {

// Reports on unit lpu that the routine is missing from this build.
void report_unavailable(std::string_view routine, int lpu) {
  std::string text(routine);
  text += " is not available in this build";
  ZANERR(routine, -201, 0, 0, 0.0, 0.0, text, 0, lpu);
}

}  // namespace

void FSID00(double*, double*, double*, double*, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("FSID00", lpu);
  ierr = -1;
}

}  // namespace zanto
