// Placeholders of the joint-shell geometry services: each reports that it
// is not available in this build and fails; outputs are left untouched.
#include "base/error_reporter.h"
#include "joints/joint_shell_geometry.h"

namespace zanto {

void CSHTOP(int, int, int&, int&, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, std::int32_t*, int, int, int lpu, int& ierr) {
  report_unavailable("CSHTOP", lpu);
  ierr = -1;
}

void COOSHE(int, int, int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const std::int32_t*, const double*, const std::int32_t*,
            const double*, const double*, int, int, int, int, int, int, double*, double*, double*,
            const std::int32_t*, double, int, int lpu, int& ierr) {
  report_unavailable("COOSHE", lpu);
  ierr = -1;
}

void ADDCOO(int&, int, int, const double*, double*, int, int lpu, int& ierr) {
  report_unavailable("ADDCOO", lpu);
  ierr = -1;
}

}  // namespace zanto
