// Placeholder of the step-result print until that subsystem is built.
// Routines with a status report that they are not available in this build
// and return a failing status.
// Outputs are left untouched.
#include "print/step_results.h"

#include <string>
#include <string_view>
#include <span>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void OUTPT1(std::int32_t*, double*, std::span<const std::string>, std::int32_t*, double*, int,
            int, int, int& ierr) {
  report_unavailable("OUTPT1", kPrintUnit);
  ierr = -1;
}

}  // namespace zanto
