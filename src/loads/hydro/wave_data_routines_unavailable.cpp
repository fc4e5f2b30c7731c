// Placeholders of the visualisation-file readers of the type-6 data set:
// each reports that it is not available in this build and fails.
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

void Vtf_rGeo(std::int32_t*, double*, int lpu, int& ierr) {
  wave_data_unavailable("Vtf_rGeo", lpu, ierr);
}

void Vtf_rRes(std::int32_t*, double*, double*, double*, int lpu, int& ierr) {
  wave_data_unavailable("Vtf_rRes", lpu, ierr);
}

}  // namespace zanto
