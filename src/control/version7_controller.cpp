// Version-7 turbine controller (not built yet).
#include "control/version7_controller.h"

#include "base/error_reporter.h"

namespace zanto {

void QJ_Ctr07(double*, int lpu, int& ierr) {
  report_unavailable("QJ_Ctr07", lpu);
  ierr = -1;
}

}  // namespace zanto
