// Placeholder of the hydrodynamic element loads until they are built: a
// model without pressure histories, drag, pipe flow or load fields never
// reaches them; every routine reports that it is not available in this
// build and fails, its outputs left untouched.
#include "loads/hydro/element_field_loads.h"

#include "base/error_reporter.h"

namespace zanto {

void Drag_SegInc(std::int32_t*, double*, double*, double, double, double*, int lpu, int& ierr) {
  report_unavailable("Drag_SegInc", lpu);
  ierr = -1;
}

void LOA_1260(std::int32_t*, double*, double*, double, double, double*, int lpu, int& ierr) {
  report_unavailable("LOA_1260", lpu);
  ierr = -1;
}

}  // namespace zanto
