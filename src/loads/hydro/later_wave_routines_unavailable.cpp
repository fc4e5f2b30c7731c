// Placeholders of the wave and current load routines of later parts.
#include "base/error_reporter.h"
#include "loads/hydro/later_wave_routines.h"

namespace zanto {


double Curr_Near4(double, double, const double*, int, int, int lpu, int& ierr) {
  report_unavailable("Curr_Near4", lpu);
  ierr = -1;
  return 1.0;
}

}  // namespace zanto
