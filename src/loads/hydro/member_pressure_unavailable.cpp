// Placeholders of the member pressure surfaces, partly filled cylinders,
// shell wave pressure, panel drag and added mass and the level profile
// until they are built: each reports that it is not available in this
// build and fails.
#include "base/error_reporter.h"
#include "loads/hydro/cylinder_fill.h"
#include "loads/hydro/level_distribution.h"
#include "loads/hydro/member_pressure_surface.h"
#include "loads/hydro/shell_wave_pressure.h"
#include "loads/hydro/wave_pressure.h"

namespace zanto {

void WavPres_Elem(int, double, int, const double*, double*, const double*, const double*,
                  const double*, int, const std::int32_t*, const std::int32_t*, const double*,
                  const double*, const double*, int, double*, double&, int&, double*,
                  std::int32_t*, int&, double*, int lpu, int& ierr) {
  report_unavailable("WavPres_Elem", lpu);
  ierr = -1;
}

void LOA_1300(double, const double*, double*, const double*, int lpu, int& ierr) {
  report_unavailable("LOA_1300", lpu);
  ierr = -1;
}

void LOA_1304(const double*, const double*, int&, double&, int lpu, int& ierr) {
  report_unavailable("LOA_1304", lpu);
  ierr = -1;
}





void Prof_Distrib(double, double, double, double, double, const double*, int, int, double*) {
  report_unavailable("Prof_Distrib", 6);
}

}  // namespace zanto
