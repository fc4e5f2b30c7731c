// The water kinematics of the panel loads come from the point-kinematics
// dispatcher of the wave load types, which is not part of this build yet:
// reaching it reports so and fails.
#include "base/error_reporter.h"
#include "loads/hydro/panel_water_kinematics.h"

namespace zanto {

void panel_water_kinematics(int, double, const double*, const double*, double*, double*,
                            const double*, int, int lpu, int& ierr) {
  report_unavailable("WaveKin00", lpu);
  ierr = -1;
}

}  // namespace zanto
