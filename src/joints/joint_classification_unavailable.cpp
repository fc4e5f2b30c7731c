// Placeholder of the joint classification until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "joints/joint_classification.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void Jnt_Class00(std::int32_t*, double*, int lpu, int& ierr, int, int, double, int,
                 std::string_view) {
  report_unavailable("Jnt_Class00", lpu);
  ierr -= 1;
}

}  // namespace zanto
