// Placeholder of the plastic-hinge modification of the classic beam until
// the beam plasticity is built: it reports that it is not available in this
// build and lowers its status; its outputs are left untouched.
#include <string>

#include "driver/error_reporter.h"
#include "elements/beam/classic/plastic_hinge_stiffness.h"

namespace zanto {

void EL01S2(const double*, const double*, const double*, const double*, const double*, double,
            double, const double*, const double*, const double*, const double*, const double*,
            double, double, double, double, int, int, double, double, double, int, int, int lpu,
            int, int, double*, const double*, double*, double*, double&, double&, double*,
            double*, double*, const double*, int, const std::int32_t*, const double*,
            int& ierr) {
  const std::string text = "EL01S2 is not available in this build";
  ZANERR("EL01S2", -201, 0, 0, 0.0, 0.0, text, 0, lpu);
  ierr -= 1;
}

}  // namespace zanto
