// Placeholders of the linear-mode steps and writers: every routine reports
// that it is not available in this build and fails; its outputs are left
// untouched. The two table writers have no status: they only report.
#include "base/error_reporter.h"
#include "results/linear_mode/lin_steps.h"

namespace zanto {

void LIN_0010(double*, const std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("LIN_0010", lpu);
  ierr = -1;
}

void LIN_1000(int, int, int, int, int, const std::int32_t*, const double*, const std::int32_t*,
              const std::int32_t*, const std::int32_t*, const double*, const std::int32_t*,
              const std::int32_t*, const std::int32_t*, const double*, const std::int32_t*,
              const std::int32_t*, const double*, double*, double*, int lpu, int& ierr) {
  report_unavailable("LIN_1000", lpu);
  ierr = -1;
}

void LIN_1010(int, int, int, int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
              const double*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
              const double*, double*, int lpu, int& ierr) {
  report_unavailable("LIN_1010", lpu);
  ierr = -1;
}

void LIN_AccLoad(int, int, int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                 const double*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                 const double*, const double*, double*, double*, int lpu, int& ierr) {
  report_unavailable("LIN_AccLoad", lpu);
  ierr = -1;
}

void LIN_1100(int, double, int, int, std::int32_t*, double*, double*, double*, std::int32_t*,
              std::int32_t*, int, int, std::int32_t*, std::int32_t*, std::int32_t*,
              std::int32_t*, int lpu, int& ierr) {
  report_unavailable("LIN_1100", lpu);
  ierr = -1;
}

void LIN_1200(std::int32_t*, double*, const double*, int lpu, int& ierr) {
  report_unavailable("LIN_1200", lpu);
  ierr = -1;
}

void LIN_1300(std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("LIN_1300", lpu);
  ierr = -1;
}

void LIN_1310(int, int, int, int, double*, int, const double*, int, const std::int32_t*,
              const std::int32_t*, const std::int32_t*, const std::int32_t*, int, int, int lpu,
              int& ierr) {
  report_unavailable("LIN_1310", lpu);
  ierr = -1;
}

void LIN_1400(int, int, const double*, int, int) { report_unavailable("LIN_1400", 6); }

void LIN_1410(int, int, const double*, int, int) { report_unavailable("LIN_1410", 6); }

void LIN_1500(int, const std::int32_t*, const double*, int, const std::int32_t*,
              const std::int32_t*, int, const std::int32_t*, int, const std::int32_t*, int,
              const double*, std::string_view, std::string_view, int, int, int lpu, int& ierr) {
  report_unavailable("LIN_1500", lpu);
  ierr = -1;
}

}  // namespace zanto
