// Placeholders of the spectral, grid and data-set wave routines: every one
// reports that it is not available in this build and fails.
#include "loads/hydro/wave_data_routines.h"

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

void wave_data_unavailable(const char* name, int lpu, int& ierr) {
  report_unavailable(name, lpu);
  ierr -= 1;
}

}  // namespace




void Load06c(const std::int32_t*, const double*, double, const double*, double&, int lpu,
             int& ierr) {
  wave_data_unavailable("Load06c", lpu, ierr);
}

void Load07c(const std::int32_t*, const double*, double, const double*, double&, int lpu,
             int& ierr) {
  wave_data_unavailable("Load07c", lpu, ierr);
}









void LOAD07A(const std::int32_t*, const double*, int, double, double*, double*, int lpu,
             int& ierr) {
  wave_data_unavailable("LOAD07A", lpu, ierr);
}

void LOAD06A(const std::int32_t*, const double*, int, const double*, double, double*, double*,
             const double*, double*, const std::int32_t*, const std::int32_t*, int lpu,
             int& ierr) {
  wave_data_unavailable("LOAD06A", lpu, ierr);
}

}  // namespace zanto
