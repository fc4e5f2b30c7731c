// Placeholder of the load-combination services until that subsystem is
// built. Every routine of this file reports that it is not available in this
// build and returns a failing status; its outputs are left untouched. They
// are reached only by surface impacts.
#include "loads/load_combination_services.h"

#include "base/error_reporter.h"

namespace zanto {

void SurfImp_Loa1(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("SurfImp_Loa1", lpu);
  ierr = -1;
}

}  // namespace zanto
