// Placeholder of the hinge-to-element conversion until it is built.
#include "base/error_reporter.h"
#include "model/hinge_elements.h"

namespace zanto {

void MOD_0114(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int, int lpu,
              int& ierr) {
  report_unavailable("MOD_0114", lpu);
  ierr = -1;
}

}  // namespace zanto
