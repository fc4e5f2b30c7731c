// Placeholder of the element-temperature input until the load-definition
// routines that read it are built. Every routine of this file reports that
// it is not available in this build and returns a failing status; its
// outputs are left untouched.
#include "loads/element_temperature_input.h"

#include "base/error_reporter.h"

namespace zanto {

void Pro_ElemTemp(const double*, const std::int32_t*, const std::int32_t*, int, int, int,
                  const std::int32_t*, std::int32_t*, double*, int, int, const std::int32_t*,
                  const std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("Pro_ElemTemp", lpu);
  ierr = -1;
}

}  // namespace zanto
