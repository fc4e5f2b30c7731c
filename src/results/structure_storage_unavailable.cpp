// Placeholder of the structure storage (STOSTR) until it is built; the
// run's texts and the global result names are in run_texts.cpp.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "results/structure_storage.h"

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

void STOSTR(std::int32_t*, double*, std::span<const std::string>, std::span<const std::string>,
            std::span<const std::string>, int, int, int, std::string_view, int& ierr) {
  report_unavailable("STOSTR", kPrintUnit);
  ierr = -1;
}

}  // namespace zanto
