// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "joints/joint_input.h"

namespace zanto {

void Pro_Fatigue(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int, int lpu,
                 int& ierr) {
  report_unavailable("Pro_Fatigue", lpu);
  ierr = -1;
}

void Jnt_UpdEcc(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int&, int lpu,
                int& ierr) {
  report_unavailable("Jnt_UpdEcc", lpu);
  ierr = -1;
}

void JNTEXP(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, double, int lpu,
            int& ierr) {
  report_unavailable("JNTEXP", lpu);
  ierr = -1;
}

void Pro_JntOpt(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int lpu,
                int& ierr) {
  report_unavailable("Pro_JntOpt", lpu);
  ierr = -1;
}

void Jnt_Grout00(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, int&, int lpu,
                 int& ierr) {
  report_unavailable("Jnt_Grout00", lpu);
  ierr = -1;
}

}  // namespace zanto
