// Placeholders of the beam model routines until the beam models are built.
// Every routine of this file reports that it is not available in this build
// and lowers its status; its outputs are left untouched.
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "elements/beam/beam_models.h"

namespace zanto {

void Beam11(int, double*, double*, int, double*, std::int32_t*, std::int32_t*, double*, double*,
            double*, double*, double*, double*, int, std::int32_t*, double*, int, int&, int lpu,
            int& ierr) {
  report_unavailable("Beam11", lpu);
  ierr -= 1;
}

void Beam31(int, double*, double*, int, double*, std::int32_t*, std::int32_t*, double*, double*,
            double*, double*, double*, double*, int, std::int32_t*, double*, int, int lpu,
            int& ierr) {
  report_unavailable("Beam31", lpu);
  ierr -= 1;
}

void Beam41(int, double*, double*, int, double*, std::int32_t*, std::int32_t*, double*, double*,
            double*, double*, double*, double*, int, std::int32_t*, double*, int, int lpu,
            int& ierr) {
  report_unavailable("Beam41", lpu);
  ierr -= 1;
}

void Beam51(int, double*, double*, double*, std::int32_t*, std::int32_t*, double*, double*, double*,
            double*, double, double*, int, int, int, int, int lpu, int& ierr) {
  report_unavailable("Beam51", lpu);
  ierr -= 1;
}

void Beam61(int, double*, double*, int, double*, std::int32_t*, std::int32_t*, double*, double*,
            double*, double*, double*, double*, int, std::int32_t*, double*, int, int lpu,
            int& ierr) {
  report_unavailable("Beam61", lpu);
  ierr -= 1;
}

void Beam12(int, int, double*, std::int32_t*, std::int32_t*, double*, double*, double*, double*,
            double*, double*, int, std::int32_t*, double*, int&, int, int lpu, int& ierr) {
  report_unavailable("Beam12", lpu);
  ierr -= 1;
}

void Beam32(int, int, double*, std::int32_t*, std::int32_t*, double*, double*, double*, double*,
            double*, double*, int, std::int32_t*, double*, int&, int, int lpu, int& ierr) {
  report_unavailable("Beam32", lpu);
  ierr -= 1;
}

void Beam42(int, int, double*, std::int32_t*, std::int32_t*, double*, double*, double*, double*,
            double*, double*, int, std::int32_t*, double*, int&, int, int lpu, int& ierr) {
  report_unavailable("Beam42", lpu);
  ierr -= 1;
}

void Beam52(int, double*, std::int32_t*, std::int32_t*, double*, double*, double*, double*, double*,
            int&, int, int lpu, int& ierr) {
  report_unavailable("Beam52", lpu);
  ierr -= 1;
}

void Beam62(int, int, double*, std::int32_t*, std::int32_t*, double*, double*, double*, double*,
            double*, double*, int, std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("Beam62", lpu);
  ierr -= 1;
}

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

void BeamU6(int, double*, std::int32_t*, std::int32_t*, double*, std::int32_t*, int lpu,
            int& ierr) {
  report_unavailable("BeamU6", lpu);
  ierr -= 1;
}

}  // namespace zanto
