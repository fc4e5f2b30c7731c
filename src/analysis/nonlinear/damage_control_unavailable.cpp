// Placeholder of the damage control until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/damage_control.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void DamCtr_00(std::int32_t*, double*, int, double, double, int, int lpu, int& ierr) {
  report_unavailable("DamCtr_00", lpu);
  ierr = -1;
}

}  // namespace zanto
