// Placeholder of the flat triangle of model code 0 until it is built: it
// reports that it is not available in this build and fails; its outputs
// are left untouched.
#include "base/error_reporter.h"
#include "elements/shells/shell_workers.h"

namespace zanto {

namespace {

void shell_worker_unavailable(const char* name, int lpu, int& ierr) {
  report_unavailable(name, lpu);
  ierr = -1;
}

}  // namespace

void TRISH01(int, double*, double*, const double*, const double*, const double*, const double*,
             const std::int32_t*, double*, double*, int, int, int lpu, int& ierr) {
  shell_worker_unavailable("TRISH01", lpu, ierr);
}

}  // namespace zanto
