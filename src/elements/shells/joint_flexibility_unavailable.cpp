// Placeholder of the joint-flexibility element's transformed data until the
// shell elements are built: it reports that it is not available in this
// build and fails; the element vector is left untouched.
#include "base/error_reporter.h"
#include "elements/shells/joint_flexibility.h"

namespace zanto {

void SHEL02(int, int, int, int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const double*, const double*, double*, const std::int32_t*,
            const std::int32_t*, const double*, const double*, int lpu, int& ierr) {
  report_unavailable("SHEL02", lpu);
  ierr -= 1;
}

}  // namespace zanto
