// Placeholder of the pile-soil spring histories until they are built. Every
// routine of this file reports that it is not available in this build; those
// with a status fail, SoilHist_Find finds no record.
#include "base/error_reporter.h"
#include "platform/units.h"
#include "soil/soil_history.h"

namespace zanto {

void SoilHist_01(int, const double*, const std::int32_t*, int, double*, int, std::int32_t*,
                 int lpu, int& ierr) {
  report_unavailable("SoilHist_01", lpu);
  ierr = -1;
}

int SoilHist_Find(int, const std::int32_t*, int) {
  report_unavailable("SoilHist_Find", kUnitPrint);
  return 0;
}

void SoilHist_02(int, const double*, const std::int32_t*, int, double*, int, std::int32_t*,
                 const double*, int, int, const std::int32_t*, const double*, const double*,
                 const double*, double*, int, int lpu, int& ierr) {
  report_unavailable("SoilHist_02", lpu);
  ierr = -1;
}

void SoilHist_04(int, const double*, const std::int32_t*, int, double*, int, std::int32_t*,
                 const double*, int, int, const std::int32_t*, double, double*, int, int lpu,
                 int& ierr) {
  report_unavailable("SoilHist_04", lpu);
  ierr = -1;
}

}  // namespace zanto
