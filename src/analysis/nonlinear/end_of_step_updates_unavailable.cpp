// Placeholder of the end-of-step updates until they are built. Every routine
// of this file reports that it is not available in this build and fails.
#include "analysis/nonlinear/end_of_step_updates.h"

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

void Strain_Update(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Strain_Update", lpu);
  ierr = -1;
}

}  // namespace zanto
