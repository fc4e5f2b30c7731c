// Placeholder of the time-triggered controls until that subsystem is built.
// Every routine of this file that has a status reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched.
#include "analysis/nonlinear/time_controls.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void TimDepMat(std::int32_t*, double*, double, int lpu, int& ierr) {
  report_unavailable("TimDepMat", lpu);
  ierr = -1;
}

void SCyUpd(std::int32_t*, int&, int lpu, int& ierr) {
  report_unavailable("SCyUpd", lpu);
  ierr = -1;
}

void EWYKSW(int, double, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("EWYKSW", lpu);
  ierr = -1;
}

void TIMACC(double&, double, double, int, int, int, int, std::int32_t*, double*, int, double*,
            int lpu, int& ierr) {
  report_unavailable("TIMACC", lpu);
  ierr = -1;
}

}  // namespace zanto
