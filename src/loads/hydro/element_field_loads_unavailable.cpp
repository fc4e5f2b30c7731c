// Placeholder of the hydrodynamic element loads until they are built: a
// model without pressure histories, drag, pipe flow or load fields never
// reaches them; every routine reports that it is not available in this
// build and fails, its outputs left untouched.
#include "loads/hydro/element_field_loads.h"

#include "base/error_reporter.h"

namespace zanto {

void LOA_0405(std::int32_t*, double*, int, double, double*, int lpu, int& ierr) {
  report_unavailable("LOA_0405", lpu);
  ierr = -1;
}

void Drag_SegInc(std::int32_t*, double*, double*, double, double, double*, int lpu, int& ierr) {
  report_unavailable("Drag_SegInc", lpu);
  ierr = -1;
}

void LOA_1260(std::int32_t*, double*, double*, double, double, double*, int lpu, int& ierr) {
  report_unavailable("LOA_1260", lpu);
  ierr = -1;
}

double LOA_0404(int, int, double, int lpu, int& ierr) {
  report_unavailable("LOA_0404", lpu);
  ierr = -1;
  return 0.0;
}

void LOA_0406(int, int, double, double*, int lpu, int& ierr) {
  report_unavailable("LOA_0406", lpu);
  ierr = -1;
}

}  // namespace zanto
