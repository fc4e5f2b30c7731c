// Placeholder of the per-step load generators until they are built. Every
// routine of this file reports that it is not available in this build and
// fails; a model without such loads never reaches them.
#include "loads/step_load_generators.h"

#include "base/error_reporter.h"

namespace zanto {

void Load_PH(std::int32_t*, double*, int, double, double, double*, int lpu, int& ierr) {
  report_unavailable("Load_PH", lpu);
  ierr = -1;
}

void Load_Drag(std::int32_t*, double*, int, double, double, double*, double*, int lpu,
               int& ierr) {
  report_unavailable("Load_Drag", lpu);
  ierr = -1;
}

void Load_Flow(std::int32_t*, double*, int, double, double, double*, double*, int&, int lpu,
               int& ierr) {
  report_unavailable("Load_Flow", lpu);
  ierr = -1;
}

void Load_SI(std::int32_t*, double*, double*, double, int lpu, int& ierr) {
  report_unavailable("Load_SI", lpu);
  ierr = -1;
}

void Load_Damp(std::int32_t*, double*, double*, int, int, int lpu, int& ierr) {
  report_unavailable("Load_Damp", lpu);
  ierr = -1;
}

}  // namespace zanto
