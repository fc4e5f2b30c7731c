// Placeholder of the equilibrium-iteration control until that subsystem is
// built.
// Every routine of this file that has a status reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched.
#include "analysis/nonlinear/iteration_control.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void Iter_Control(std::string_view, int, int&, int, int, int&, int, int, int, int, double, double,
                  double, double, double, double&, double, double&, double&, double&, double&,
                  double, double&, int, std::int32_t*, int, int, double, double&, double&,
                  double&, double&, double*, double*, double*, double*, double*, double*,
                  double*, double*, double*, double*, double, int lpu, int& ierr) {
  report_unavailable("Iter_Control", lpu);
  ierr = -1;
}

}  // namespace zanto
