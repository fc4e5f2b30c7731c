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

void Load05c(std::int32_t*, double*, double*, const double*, int lpu, int& ierr) {
  hydro_case_unavailable("Load05c", lpu, ierr);
}
void fsi_ini_fin(std::int32_t*, double*, int lpu, int& ierr) {
  hydro_case_unavailable("fsi_ini_fin", lpu, ierr);
}
void LOAD10_1(int&, double&, double, const double*, double*, double*, int, const double*, int lpu,
              int& ierr) {
  hydro_case_unavailable("LOAD10_1", lpu, ierr);
}

}  // namespace zanto
