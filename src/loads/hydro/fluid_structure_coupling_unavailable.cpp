// Placeholder of the fluid-structure coupling until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "loads/hydro/fluid_structure_coupling.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void FSID00(double*, double*, double*, double*, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("FSID00", lpu);
  ierr = -1;
}

}  // namespace zanto
