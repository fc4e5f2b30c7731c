// Placeholder of the fracture handling until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "loads/accidental/fracture_handling.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void FRSING(int, int, std::int32_t*, std::int32_t*, std::int32_t*, int, std::int32_t*, int,
            std::int32_t*, std::int32_t*, std::int32_t*, double*, double*, double*, double*,
            double*, double*, double*, double*, std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("FRSING", lpu);
  ierr = -1;
}

void Frac_StepUpd(std::int32_t*, double*, int&, int& ierr) {
  report_unavailable("Frac_StepUpd", kPrintUnit);
  ierr = 1;
}

}  // namespace zanto
