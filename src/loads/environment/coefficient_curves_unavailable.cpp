// Placeholder of the coefficient curves until the coefficient input is
// built: a model without element coefficient tables never reaches it.
#include "base/error_reporter.h"
#include "loads/environment/coefficient_curves.h"

namespace zanto {

void LOA_2013(double, const double*, double*, double*, int lpu, int& ierr) {
  report_unavailable("LOA_2013", lpu);
  ierr = -1;
}

}  // namespace zanto
