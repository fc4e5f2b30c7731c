// Placeholder of the event record and the user termination criteria until
// that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "analysis/nonlinear/event_record.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void Event_Record00(std::int32_t*, double*, int, int, double, int lpu, int& ierr) {
  report_unavailable("Event_Record00", lpu);
  ierr = -1;
}

// The message unit the main routine passes holds 0, so the report goes to
// the print file.
void TermCtr_00(std::int32_t*, double*, int, int, int, int, double, int, int msg_unit, int& ierr) {
  report_unavailable("TermCtr_00", msg_unit > 0 ? msg_unit : kPrintUnit);
  ierr = -1;
}

}  // namespace zanto
