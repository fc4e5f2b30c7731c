// Placeholders of the wave and current load routines of later parts.
#include "base/error_reporter.h"
#include "loads/hydro/later_wave_routines.h"

namespace zanto {


void FSIOPN(std::int32_t*, int, int, const std::int32_t*, int lpu, int& ierr) {
  report_unavailable("FSIOPN", lpu);
  ierr = -1;
}

void INP_0206(const std::int32_t*, int, std::string_view, int, std::string& name, int lpu,
              int& ierr) {
  name.clear();
  report_unavailable("INP_0206", lpu);
  ierr = -1;
}

double MSC_0067(int, const std::int32_t*, const std::int32_t*, const double*, int lpu, int& ierr) {
  report_unavailable("MSC_0067", lpu);
  ierr = -1;
  return 0.0;
}

void RAO_Read(int, double*, int, int& used, int lpu, int& ierr) {
  used = 0;
  report_unavailable("RAO_Read", lpu);
  ierr = -1;
}

int GtStru_IN(const double*, std::string_view, int lpu, int& ierr) {
  report_unavailable("GtStru_IN", lpu);
  ierr = -1;
  return 0;
}

}  // namespace zanto
