// Placeholder of the substructure run until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/substructure_run.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void SUBSTR(std::int32_t*, double*, int& ierr) {
  report_unavailable("SUBSTR", kPrintUnit);
  ierr -= 1;
}

}  // namespace zanto
