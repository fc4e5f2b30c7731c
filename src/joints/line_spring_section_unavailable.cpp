// Placeholder of the line-spring section until it is built: it reports that
// it is not available in this build and fails; its outputs are left
// untouched.
#include "base/error_reporter.h"
#include "joints/line_spring_section.h"

namespace zanto {

void MSLSEC(double, double, double, double, double, double, const double*, const double*, double,
            const double*, const double*, double*, double*, double*, double*, double&, double&,
            double&, double, double&, int lpu, int& ierr) {
  report_unavailable("MSLSEC", lpu);
  ierr = -1;
}

}  // namespace zanto
