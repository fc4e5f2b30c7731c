// Placeholders of the wave-record services until the wave print is built.
// Every routine reports that it is not available in this build and fails.
#include "base/error_reporter.h"
#include "loads/environment/wave_record_services.h"

namespace zanto {

// Succeeds without a message when n is 0 or when the first word of each listed record is above
// 1000. The first record at or below 1000 ends the loop, so ierr drops by 1 at most.
void PriWDa_2(int n, const std::int32_t* positions, const double* walopr, int, int, int lpu,
              int& ierr) {
  for (int k = 0; k < n; ++k) {
    // Positions count from 1, so position 1 reads walopr[0].
    if (walopr[positions[k] - 1] <= 1000.0) {
      report_unavailable("PriWDa_2", lpu);
      ierr -= 1;
      return;
    }
  }
}

// The four reference results are not written, so a caller must test ierr before using them.
void PriWav01(const double*, double&, double&, double&, double&, int lpu, int& ierr) {
  report_unavailable("PriWav01", lpu);
  ierr -= 1;
}

void LOA_1017(const double*, double, double, int lpu, int& ierr) {
  report_unavailable("LOA_1017", lpu);
  ierr -= 1;
}

// The 0.0 returned could pass for a real result; only ierr tells the failure.
double GtMxElev(double, double, double, const double*, int, const double*, const double*, int,
                int lpu, int& ierr) {
  report_unavailable("GtMxElev", lpu);
  ierr -= 1;
  return 0.0;
}

double GtMinElev(double, double, double, const double*, int, const double*, const double*, int,
                 int lpu, int& ierr) {
  report_unavailable("GtMinElev", lpu);
  ierr -= 1;
  return 0.0;
}

void GtMxCyc(double, double, double, const double*, int, const double*, double& time,
             double& height, const double*, int, int lpu, int& ierr) {
  time = 0.0, height = 0.0;
  report_unavailable("GtMxCyc", lpu);
  ierr -= 1;
}

// With no error argument or unit to use, the failure shows only as m = 0.
void Cyc_PeakChk(const double*, int, double*, int& m, std::int32_t*) {
  report_unavailable("Cyc_PeakChk", 0);
  m = 0;
}

void Loai08g(double, double*, int lpu, int& ierr) {
  report_unavailable("Loai08g", lpu);
  ierr -= 1;
}

}  // namespace zanto
