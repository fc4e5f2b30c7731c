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

void Spring20(int, double*, int, const double*, int, const std::int32_t*, int lpu, int& ierr) {
  unavailable("Spring20", lpu, ierr);
}

void Spring30(int, double*, int, const double*, int, const std::int32_t*, const double*, int,
              const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
              const std::int32_t*, const std::int32_t*, int, const double*, int lpu, int& ierr) {
  unavailable("Spring30", lpu, ierr);
}

void Spring81(int, int, const double*, int, const double*, double*, double*, double*, int lpu,
              int& ierr) {
  unavailable("Spring81", lpu, ierr);
}

void Spring21(int, int, int, const double*, double*, double*, double*, int lpu, int& ierr) {
  unavailable("Spring21", lpu, ierr);
}

void Spring31(int, double*, double*, double*, const double*, double*, const std::int32_t*,
              const double*, const std::int32_t*, const std::int32_t*, const double*, int lpu,
              int& ierr) {
  unavailable("Spring31", lpu, ierr);
}

void Spring82(int, int, int, int, const double*, double*, const double*, double*, double*, double*,
              int&, int lpu, int& ierr) {
  unavailable("Spring82", lpu, ierr);
}

void Spring22(int, int, int, const double*, int, const double*, double*, double*,
              const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
              int&, int lpu, int& ierr) {
  unavailable("Spring22", lpu, ierr);
}

void Spring32(int, double*, double*, const double*, double*, const std::int32_t*, const double*,
              const std::int32_t*, const std::int32_t*, const double*, int lpu, int& ierr) {
  unavailable("Spring32", lpu, ierr);
}

void Spring83(double*, int lpu, int& ierr) { unavailable("Spring83", lpu, ierr); }

void Spring23(int, double*, double*, const double*, int, const std::int32_t*, const std::int32_t*,
              const std::int32_t*, const std::int32_t*, const std::int32_t*, std::int32_t*, int&,
              int lpu, int& ierr) {
  unavailable("Spring23", lpu, ierr);
}

void Spring33(int, double*, double*, double*, int&, int lpu, int& ierr) {
  unavailable("Spring33", lpu, ierr);
}

void Spring2_Aux1(const double*, const double*, int, double*, int lpu, int& ierr) {
  unavailable("Spring2_Aux1", lpu, ierr);
}

void Spring8_Aux1(int, const std::int32_t*, const std::int32_t*, int, const double*, double*,
                  int lpu, int& ierr) {
  unavailable("Spring8_Aux1", lpu, ierr);
}

}  // namespace zanto
