// Placeholder of the data generation until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "setup/data_generation.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void DTGENI(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("DTGENI", lpu);
  ierr = 1;
}

void DTGENR(std::int32_t*, double*, int& ierr) {
  report_unavailable("DTGENR", kPrintUnit);
  ierr = 1;
}

}  // namespace zanto
