// Placeholder of the increment updates until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/increment_updates.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void Final_Update(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Final_Update", lpu);
  ierr = -1;
}

}  // namespace zanto
