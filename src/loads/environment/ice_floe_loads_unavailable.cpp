// Placeholders of the ice-floe loads until they are built: a model with an
// ice load case reaches them and fails.
#include "base/error_reporter.h"
#include "loads/environment/ice_floe_loads.h"

namespace zanto {

void LOA_3010(int, double*, const double*, int, double*, double, int& hit, int lpu, int& ierr) {
  hit = 0;
  report_unavailable("LOA_3010", lpu);
  ierr = -1;
}

void LOA_3020(int, double*, const double*, int, double*, const double*, const double*, int,
              double*, int lpu, int& ierr) {
  report_unavailable("LOA_3020", lpu);
  ierr = -1;
}

void LOA_3030(double*, double*, int, int, const std::int32_t*, const std::int32_t*, double*,
              double, int lpu, int& ierr) {
  report_unavailable("LOA_3030", lpu);
  ierr = -1;
}

}  // namespace zanto
