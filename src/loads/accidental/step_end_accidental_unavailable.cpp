// Placeholder of the accidental-action updates after a step until they are
// built. Every routine of this file reports that it is not available in this
// build and fails.
#include "base/error_reporter.h"
#include "loads/accidental/step_end_accidental.h"

namespace zanto {

void DamCtr_Apply(int, double*, std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("DamCtr_Apply", lpu);
  ierr = -1;
}

}  // namespace zanto
