// Placeholders of the point wave kinematics until they are built: each
// reports that it is not available in this build and fails.
#include "loads/environment/point_wave_kinematics.h"

#include "base/error_reporter.h"

namespace zanto {

namespace {

void point_kin_unavailable(const char* name, int lpu, int& ierr) {
  report_unavailable(name, lpu);
  ierr -= 1;
}

}  // namespace

void WaveKin01(double, const double*, const std::int32_t*, int, const double*, double*,
               const double*, int lpu, int& ierr) {
  point_kin_unavailable("WaveKin01", lpu, ierr);
}
void WaveKin02(double, const double*, const std::int32_t*, int, const double*, double*,
               const double*, int lpu, int& ierr) {
  point_kin_unavailable("WaveKin02", lpu, ierr);
}
void WaveKin04(double, const double*, const std::int32_t*, int, const double*, double*,
               const double*, int lpu, int& ierr) {
  point_kin_unavailable("WaveKin04", lpu, ierr);
}
void WaveKin08(double, const double*, const std::int32_t*, int, const double*, double*,
               const double*, int lpu, int& ierr) {
  point_kin_unavailable("WaveKin08", lpu, ierr);
}
void WaveKin07(double, const double*, int, int, const double*, double*, const double*,
               const std::int32_t*, int lpu, int& ierr) {
  point_kin_unavailable("WaveKin07", lpu, ierr);
}
void WaveKin01a(double, const double*, const double*, double*, double*, double, double, int lpu,
                int& ierr) {
  point_kin_unavailable("WaveKin01a", lpu, ierr);
}
void WaveKin01b(double, const double*, const double*, double*, double*, double, double, int lpu,
                int& ierr) {
  point_kin_unavailable("WaveKin01b", lpu, ierr);
}
void LOA08A(double, const double*, const double*, double*, double*, double, double, int lpu,
            int& ierr) {
  point_kin_unavailable("LOA08A", lpu, ierr);
}

}  // namespace zanto
