// Placeholder of the dynamic-result series until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "results/dynamic_results.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void WriDynRes3(int, double*, std::int32_t*, double*, double*, double*, std::int32_t*, double*,
                double*, std::int32_t*, int, double*, double*, double*, double*, double*, int lpu,
                int& ierr) {
  report_unavailable("WriDynRes3", lpu);
  ierr = -1;
}

}  // namespace zanto
