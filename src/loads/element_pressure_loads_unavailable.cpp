// Placeholder of the follower pressure on elements until that part of the
// load subsystem is built. Every routine of this file reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched.
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "loads/element_pressure_loads.h"

namespace zanto {

void LOA_0125(int, int, double*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
              const double*, const double*, double*, const double*, const double*,
              std::string_view, int, int lpu, int& ierr) {
  report_unavailable("LOA_0125", lpu);
  ierr = -1;
}

void LOA_0126(int, int, double*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
              const double*, const double*, double*, const double*, const double*, double, int,
              int lpu, int& ierr) {
  report_unavailable("LOA_0126", lpu);
  ierr = -1;
}

void LOA_0129(int, int, double*, const std::int32_t*, const std::int32_t*, double*,
              const std::int32_t*, const double*, int, const double*, const std::int32_t*,
              const double*, const double*, std::string_view, int, int lpu, int& ierr) {
  report_unavailable("LOA_0129", lpu);
  ierr = -1;
}

void LOA_0130(int, int, double*, const std::int32_t*, const std::int32_t*, double*,
              const std::int32_t*, const double*, int, const double*, const std::int32_t*,
              const double*, const double*, double, int, int lpu, int& ierr) {
  report_unavailable("LOA_0130", lpu);
  ierr = -1;
}

}  // namespace zanto
