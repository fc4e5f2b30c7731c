// The component elevation of spectral seas comes with the spectral-sea
// routines, which are not part of this build yet: reaching it reports so
// and fails.
#include "base/error_reporter.h"
#include "loads/hydro/spectral_component_elevation.h"

namespace zanto {

double spectral_component_elevation(double, const double*, double, double, double, double,
                                    double, int lpu, int& ierr) {
  report_unavailable("SeaL08_Comp", lpu);
  ierr -= 1;
  return 0.0;
}

}  // namespace zanto
