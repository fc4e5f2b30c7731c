// Placeholder of the neighbour search of the pipe-flow rows until it is
// built: reports that it is not available in this build and fails.
#include "base/error_reporter.h"
#include "loads/hydro/pipe_flow_rows.h"

namespace zanto {

void PFlow_RecFind(int, const std::int32_t*, const std::int32_t*, double, double, double, int,
                   int, int, std::int32_t*, double*, int, int, const std::int32_t*, int lpu,
                   int& ierr) {
  report_unavailable("PFlow_RecFind", lpu);
  ierr = -1;
}

}  // namespace zanto
