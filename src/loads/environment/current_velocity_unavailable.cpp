// Placeholder of the current profiles until the environmental loads are
// built: reached only by load cases that hold a current record.
#include "loads/environment/current_velocity.h"

#include "base/error_reporter.h"

namespace zanto {

void CURR01(const double*, const double*, double, double*, int lpu, int& ierr) {
  report_unavailable("CURR01", lpu);
  ierr -= 1;
}

}  // namespace zanto
