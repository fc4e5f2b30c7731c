// Placeholder of the integration-point result headings until they are built:
// a model without integration-point results has no headings to make; any
// other is refused as not available in this build.
#include "base/error_reporter.h"
#include "results/integration_point_headings.h"

namespace zanto {

void Mk_ICIRES(int nipres, std::int32_t*, int lpu, int& ierr) {
  if (nipres == 0) return;
  report_unavailable("Mk_ICIRES", lpu);
  ierr = -1;
}

}  // namespace zanto
