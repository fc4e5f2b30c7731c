// Placeholders of the joint-shell element services: each reports that it
// is not available in this build and fails; outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/shells/joint_shell_services.h"

namespace zanto {

void ADDKEY(int, int, int, int, std::int32_t*, const std::int32_t*, std::int32_t*, std::int32_t*,
            std::int32_t*, int, int, const std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("ADDKEY", lpu);
  ierr = -1;
}

void CNENOD(int, int, int, const std::int32_t*, std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("CNENOD", lpu);
  ierr = -1;
}

void CHCKOL(int, int, int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const double*, const double*, int, int, int, const double*,
            std::int32_t*, const std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("CHCKOL", lpu);
  ierr = -1;
}

void ADDECC(int, int, int, int&, int, int, int, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const std::int32_t*, const std::int32_t*, std::int32_t*, double*,
            std::int32_t*, int, int, int lpu, int& ierr) {
  report_unavailable("ADDECC", lpu);
  ierr = -1;
}

void UPMNPC(int, int, int, int&, int, int&, int, std::int32_t*, std::int32_t*, const std::int32_t*,
            const std::int32_t*, std::int32_t*, std::int32_t*, int, int, int lpu, int& ierr) {
  report_unavailable("UPMNPC", lpu);
  ierr = -1;
}

void TUBDAT(int, int, int&, int, int, int, int, int, int, int, int, int, int, const std::int32_t*,
            const std::int32_t*, const double*, const double*, const double*, const std::int32_t*,
            const std::int32_t*, const double*, const double*, const std::int32_t*,
            std::int32_t*, double*, std::int32_t*, std::int32_t*, int, int, int lpu, int& ierr) {
  report_unavailable("TUBDAT", lpu);
  ierr = -1;
}

}  // namespace zanto
