// Placeholder of the step-result print until that subsystem is built.
// Routines with a status report that they are not available in this build
// and return a failing status. INCCHK answers as for a parameter that cannot
// be read; PRIPIV and PRIINT, which have no status, print the report in place
// of their print.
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

int SCySto(std::int32_t*, std::string_view, int lpu, int& ierr) {
  report_unavailable("SCySto", lpu);
  ierr -= 1;
  return 0;
}

// Answers as for a parameter that cannot be read.
int INCCHK(std::int32_t*, std::string_view, int, int) {
  report_unavailable("INCCHK", kPrintUnit);
  return -1;
}

// No status: the report replaces the print.
void PRIPIV(std::int32_t*, double*, int lpu, int) { report_unavailable("PRIPIV", lpu); }

// No status: the report replaces the print.
void PRIINT(std::span<const std::string>, double, double, double) {
  report_unavailable("PRIINT", kPrintUnit);
}

void OUTPT1(std::int32_t*, double*, std::span<const std::string>, std::int32_t*, double*, int,
            int, int, int& ierr) {
  report_unavailable("OUTPT1", kPrintUnit);
  ierr = -1;
}

// No status: the neutral answer, the default value.

void PRIRES(std::span<const std::string>, double, int, int, double, double, double, double, int,
            int, int, std::int32_t*, int, int lto, int& ierr) {
  report_unavailable("PRIRES", lto);
  ierr = -1;
}

}  // namespace zanto
