// Placeholders of the beam model routines until the beam models are built.
// Every routine of this file reports that it is not available in this build
// and lowers its status; its outputs are left untouched.
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "elements/beam/beam_models.h"

namespace zanto {

void Beam13(double*, double*, double*, double, int lpu, int& ierr) {
  report_unavailable("Beam13", lpu);
  ierr -= 1;
}

void Beam33(double*, double*, double*, double, int lpu, int& ierr) {
  report_unavailable("Beam33", lpu);
  ierr -= 1;
}

void Beam43(double*, double*, double*, double*, double, int lpu, int& ierr) {
  report_unavailable("Beam43", lpu);
  ierr -= 1;
}

void Beam53(double*, double*, double*, int lpu, int& ierr) {
  report_unavailable("Beam53", lpu);
  ierr -= 1;
}

void Beam63(double*, double*, double*, double, int lpu, int& ierr) {
  report_unavailable("Beam63", lpu);
  ierr -= 1;
}

}  // namespace zanto
