// Placeholder of the classic-route spring and general-matrix elements until
// they are built. Every routine of this file reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched.
#include "elements/springs/classic_springs.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kPrintUnit = kUnitPrint;

}  // namespace

void EL02ST(std::int32_t*, double*, int, int, int, int&, double*, int& ierr) {
  report_unavailable("EL02ST", kPrintUnit);
  ierr = 1;
}

void EL04ST(std::int32_t*, double*, int, int, int, int&, double*, int& ierr) {
  report_unavailable("EL04ST", kPrintUnit);
  ierr = 1;
}

void EL05ST(std::int32_t*, double*, int, int, int, int&, double*, int& ierr) {
  report_unavailable("EL05ST", kPrintUnit);
  ierr = 1;
}

}  // namespace zanto
