// Placeholders of the wave-record services until the wave loads are built.
// The wave and current table prints nothing for a load case with current
// records only; every other use needs wave records and fails.
#include "base/error_reporter.h"
#include "loads/environment/wave_record_services.h"

namespace zanto {

void PriWDa_2(int n, const std::int32_t* positions, const double* walopr, double, int, int, int lpu,
              int& ierr) {
  for (int k = 0; k < n; ++k) {
    if (walopr[positions[k] - 1] <= 1000.0) {
      report_unavailable("PriWDa_2", lpu);
      ierr = -1;
      return;
    }
  }
}

double GtMinElev(double, double, double, const double*, int, const double*, const double*, int,
                 int lpu, int& ierr) {
  report_unavailable("GtMinElev", lpu);
  ierr -= 1;
  return 0.0;
}

double GtNthCrest(double, double, double, const double*, int, const double*, const double*, int,
                  int lpu, int& ierr) {
  report_unavailable("GtNthCrest", lpu);
  ierr -= 1;
  return 0.0;
}

void GtMxCyc(double, double, double, const double*, int, const double*, double& time,
             double& height, const double*, int, int lpu, int& ierr) {
  time = 0.0, height = 0.0;
  report_unavailable("GtMxCyc", lpu);
  ierr -= 1;
}

void Loai08g(double, double*, int lpu, int& ierr) {
  report_unavailable("Loai08g", lpu);
  ierr -= 1;
}

}  // namespace zanto
