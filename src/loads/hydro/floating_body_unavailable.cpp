// Placeholder of the floating hydrodynamic body until it is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "loads/hydro/floating_body.h"

namespace zanto {

namespace {

// Reports on unit lpu that the routine is missing from this build and fails.
void unavailable(std::string_view routine, int lpu, int& ierr) {
  std::string text(routine);
  text += " is not available in this build";
  ZANERR(routine, -201, 0, 0, 0.0, 0.0, text, 0, lpu);
  ierr = -1;
}

}  // namespace

void Hyd_Body_Ini01(double*, const double*, const std::int32_t*, const double*, std::int32_t*,
                    int, int lpu, int& ierr) {
  unavailable("Hyd_Body_Ini01", lpu, ierr);
}

}  // namespace zanto
