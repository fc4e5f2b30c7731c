// Placeholders of the wave-case loads of later parts: every one reports
// that it is not available in this build and fails.
#include "loads/hydro/hydro_case_routines.h"

#include "base/error_reporter.h"

namespace zanto {

namespace {

void hydro_case_unavailable(const char* name, int lpu, int& ierr) {
  report_unavailable(name, lpu);
  ierr = -1;
}

}  // namespace

void Hyd_Body00(int, int, double, double, const double*, double*, int&, int, int lpu, int& ierr) {
  hydro_case_unavailable("Hyd_Body00", lpu, ierr);
}
void RAO_For00(int, double, double, const double*, double*, int&, int lpu, int& ierr) {
  hydro_case_unavailable("RAO_For00", lpu, ierr);
}

}  // namespace zanto
