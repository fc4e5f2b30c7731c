// Placeholder of the damping routines until that part of the dynamics is
// built. Every routine of this file reports that it is not available in this
// build and returns a failing status; its outputs are left untouched.
#include "analysis/dynamics/rayleigh_damping.h"

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

void RAYCOF(double&, double&, double, double, double, double, int& ierr) {
  report_unavailable("RAYCOF", kUnitPrint);
  ierr = -1;
}

}  // namespace zanto
