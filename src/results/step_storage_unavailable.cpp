// Placeholder of the step storage until that subsystem is built.
// Every routine of this file that has a status reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched. Routines without a status cannot report a failure: they return
// the neutral answer and report nothing.
#include "results/step_storage.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
constexpr int kStepStorageUnavailablePrintUnit = kUnitPrint;

}  // namespace

void STORES(std::int32_t*, double*, double, double, double, int, int, int& ierr) {
  report_unavailable("STORES", kStepStorageUnavailablePrintUnit);
  ierr = -1;
}

void INIFIN(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("INIFIN", lpu);
  ierr = -1;
}

// No status: the neutral answer "no dump due".
bool Wri_StepChk(std::int32_t*, int, int, double, int) { return false; }

}  // namespace zanto
