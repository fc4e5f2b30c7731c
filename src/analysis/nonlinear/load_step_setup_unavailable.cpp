// Placeholder of the load-step set-up until that subsystem is built.
// Every routine of this file that has a status reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched.
#include "analysis/nonlinear/load_step_setup.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void LDCOMB(std::int32_t*, double*, double*, double*, double*, double*, double*, std::int32_t*,
            double*, double*, double*, std::int32_t*, double*, std::int32_t*, double*,
            std::int32_t*, double*, double&, int&, int&, int& ierr, double*, double*,
            std::int32_t*, double*) {
  report_unavailable("LDCOMB", kPrintUnit);
  ierr = -1;
}

void ITSKDF(std::int32_t*, int lpu, int& ierr) {
  report_unavailable("ITSKDF", lpu);
  ierr = -1;
}

}  // namespace zanto
