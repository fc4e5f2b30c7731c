// Placeholder of the coefficient curves until the environmental load set-up
// builds them: reaching it reports that it is not available in this build
// and fails, leaving the outputs untouched.
#include "loads/environment/coefficient_curves.h"

#include "base/error_reporter.h"

namespace zanto {

void LOA_2013(double, const double*, double*, double*, int lpu, int& ierr) {
  report_unavailable("LOA_2013", lpu);
  ierr = -1;
}

}  // namespace zanto
