// Placeholder of the velocity averages and node histories until they are
// built: each reports that it is not available in this build and fails.
#include "analysis/nonlinear/node_history_series.h"

#include "base/error_reporter.h"

namespace zanto {

void Save_Avg00(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Save_Avg00", lpu);
  ierr -= 1;
}

void Stor_Hist00(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Stor_Hist00", lpu);
  ierr -= 1;
}

}  // namespace zanto
