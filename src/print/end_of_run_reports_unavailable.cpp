// Placeholder of the end-of-run reports until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "print/end_of_run_reports.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void Pri_CFDSect(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Pri_CFDSect", lpu);
  ierr = -1;
}

void OPRFIL(std::int32_t*, std::string_view, int, int& ierr) {
  report_unavailable("OPRFIL", kPrintUnit);
  ierr = -1;
}

// The unit is the one the status file would be opened on (the main routine
// has just closed its print file there), so the report goes to the terminal.
void PRISTA(std::int32_t*, std::int32_t*, double*, int, std::int32_t*, std::int32_t*, double*, int,
            int, int, int, int, int& ierr) {
  report_unavailable("PRISTA", kUnitTerminalOut);
  ierr = -1;
}

}  // namespace zanto
