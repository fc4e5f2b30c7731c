// Placeholder of the super-element node classification and output until
// they are built. Every routine of this file reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched.
#include "model/superelement_output.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void SUPEND(const std::int32_t*, const std::int32_t*, std::int32_t*, int, int, std::int32_t*,
            int lpu, int& ierr) {
  report_unavailable("SUPEND", lpu);
  ierr -= 1;
}

void PRISUP(int, std::int32_t*, const std::int32_t*, const double*, int, int, int lpu,
            int& ierr) {
  report_unavailable("PRISUP", lpu);
  ierr -= 1;
}

}  // namespace zanto
