// Placeholders of the binary grid wave data routines: each reports that it
// is not available in this build and fails.
#include "loads/hydro/binary_grid_wave_data.h"

#include "base/error_reporter.h"

namespace zanto {

void LOA_0523(std::int32_t*, double*, double*, double*, double*, double*, double*, double*,
              double*, double*, double&, int lpu, int& ierr) {
  report_unavailable("LOA_0523", lpu);
  ierr = -1;
}

void LOA_0525(std::int32_t*, double*, std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("LOA_0525", lpu);
  ierr = -1;
}

}  // namespace zanto
