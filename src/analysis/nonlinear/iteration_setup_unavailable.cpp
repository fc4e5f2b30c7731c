// Placeholder of the iteration set-up and stiffness assembly until that
// subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/iteration_setup.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void CHKOPT(std::int32_t*, int lpu, int& ierr) {
  report_unavailable("CHKOPT", lpu);
  ierr = -1;
}

void ItrCtr(std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("ItrCtr", lpu);
  ierr = -1;
}

void STIFMA(std::int32_t*, double*, int, int, int, int& ierr) {
  report_unavailable("STIFMA", kPrintUnit);
  ierr = 1;
}

}  // namespace zanto
