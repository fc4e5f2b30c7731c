// Placeholder of the equilibrium-iteration control until that subsystem is
// built.
// Every routine of this file that has a status reports that it is not
// available in this build and returns a failing status; its outputs are left
// untouched.
#include "solver/nonlinear/iteration_control.h"

#include <string>
#include <string_view>

#include "driver/error_reporter.h"

namespace zanto {

namespace {

// Reports on unit lpu that the routine is missing from this build.
void report_unavailable(std::string_view routine, int lpu) {
  std::string text(routine);
  text += " is not available in this build";
  ZANERR(routine, -201, 0, 0, 0.0, 0.0, text, 0, lpu);
}

}  // namespace

void Iter_Control(std::string_view, int, int&, int, int, int&, int, int, int, int, double, double,
                  double, double, double, double&, double, double&, double&, double&, double&,
                  double, double&, int, std::int32_t*, int, int, double, double&, double&,
                  double&, double&, double*, double*, double*, double*, double*, double*,
                  double*, double*, double*, double*, double, int lpu, int& ierr) {
  report_unavailable("Iter_Control", lpu);
  ierr = -1;
}

}  // namespace zanto
