// Placeholder of the restart recovery until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "results/restart_recovery.h"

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

void RECSTR(std::int32_t*, double*, std::span<std::string>, std::span<std::string>,
            std::span<std::string>, std::int32_t*, int, int, int, int& ierr) {
  report_unavailable("RECSTR", kPrintUnit);
  ierr = -1;
}

void INPRES(std::int32_t*, double*, std::int32_t*, std::int32_t*, int, int, int& ierr) {
  report_unavailable("INPRES", kPrintUnit);
  ierr = 1;
}

void RECRES(std::int32_t*, double*, int, int, double&, double&, double&, int&, int&, int&, int&,
            int& ierr) {
  report_unavailable("RECRES", kPrintUnit);
  ierr = -1;
}

}  // namespace zanto
