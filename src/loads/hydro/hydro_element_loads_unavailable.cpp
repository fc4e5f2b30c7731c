// Placeholders of the buoyancy, added-mass, pontoon and point-kinematics
// routines until their bodies are built.
#include "base/error_reporter.h"
#include "loads/hydro/added_mass.h"
#include "loads/hydro/buoyancy_element_loads.h"
#include "loads/hydro/point_kinematics.h"
#include "loads/hydro/pontoon_loads.h"

namespace zanto {

void Buoy_PresInt(int mm, int, double, const double*, const double*, const double*, int,
                  const double*, double, double, const double*, double* fnod, int lpu,
                  int& ierr) {
  for (int k = 0; k < 12; ++k) fnod[k] = 0.0;
  if (mm == 0 || mm == 2) return;
  report_unavailable("Buoy_PresInt", lpu);
  ierr = -1;
}

void Pontoon00(int, double, double*, const double*, int, int, const double*, int, const double*,
               const double*, int, int, int, const double*, const std::int32_t*, int,
               const double*, const double*, const double*, const double*, const double*, int,
               double*, double*, double*, double*, int*, double&, double*, int&, double*,
               int lpu, int& ierr) {
  report_unavailable("Pontoon00", lpu);
  ierr = -1;
}

}  // namespace zanto
