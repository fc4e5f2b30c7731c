// Placeholder of the model input processing until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "setup/model_input_processing.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void INPPRO(std::int32_t*, double*, std::int32_t*, std::int32_t*, std::int32_t*, int, int& ierr) {
  report_unavailable("INPPRO", kPrintUnit);
  ierr = -1;
}

}  // namespace zanto
