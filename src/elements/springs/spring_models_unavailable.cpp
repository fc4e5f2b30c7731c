// Placeholder of the spring models until they are built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "elements/springs/spring_models.h"

namespace zanto {

namespace {

// Reports on unit lpu that the routine is missing from this build and fails.
void unavailable(std::string_view routine, int lpu, int& ierr) {
  std::string text(routine);
  text += " is not available in this build";
  ZANERR(routine, -201, 0, 0, 0.0, 0.0, text, 0, lpu);
  ierr = -1;
}

}  // namespace

void Spring80(int, double*, const std::int32_t*, const double*, int, const std::int32_t*,
              const std::int32_t*, int lpu, int& ierr) {
  unavailable("Spring80", lpu, ierr);
}

void Spring81(int, int, const double*, int, const double*, double*, double*, double*, int lpu,
              int& ierr) {
  unavailable("Spring81", lpu, ierr);
}

void Spring82(int, int, int, int, const double*, double*, const double*, double*, double*, double*,
              int&, int lpu, int& ierr) {
  unavailable("Spring82", lpu, ierr);
}

void Spring83(double*, int lpu, int& ierr) { unavailable("Spring83", lpu, ierr); }

void Spring8_Aux1(int, const std::int32_t*, const std::int32_t*, int, const double*, double*,
                  int lpu, int& ierr) {
  unavailable("Spring8_Aux1", lpu, ierr);
}

}  // namespace zanto
