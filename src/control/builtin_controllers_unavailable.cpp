// Placeholders of the built-in turbine controllers until they are built: each
// reports that it is not available in this build and fails.
#include "control/builtin_controllers.h"

#include "base/error_reporter.h"

namespace zanto {

void CTR_4200(int, double, double*, int, const double*, int&, double*, std::string_view, std::string_view, int lpu, int& ierr) {
  report_unavailable("CTR_4200", lpu);
  ierr = -1;
}

void Cmd_Read62(double*, std::string_view, int, int lpu, int& ierr) {
  report_unavailable("Cmd_Read62", lpu);
  ierr = -1;
}

}  // namespace zanto
