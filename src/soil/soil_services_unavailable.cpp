// Placeholder of the pile-soil services until that subsystem is built. Every
// routine of this file reports that it is not available in this build and
// returns a failing status; its outputs are left untouched.
#include "base/error_reporter.h"
#include "soil/soil_services.h"

namespace zanto {

void Spr2Soil(int, const double*, double*, int, int lpu, int& ierr) {
  report_unavailable("Spr2Soil", lpu);
  ierr = -1;
}

}  // namespace zanto
