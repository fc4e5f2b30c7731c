// Placeholder of the member code-check services until they are built. Every
// routine of this file reports that it is not available in this build and
// fails.
#include "base/error_reporter.h"
#include "joints/member_code_checks.h"

namespace zanto {

void CodStress(int, const double*, const double*, double, double, double&, double&, int lpu,
               int& ierr) {
  report_unavailable("CodStress", lpu);
  ierr = -1;
}

void ISO_Buck00(int, int, int, int, const std::int32_t*, const std::int32_t*,
                const std::int32_t*, const std::int32_t*, const std::int32_t*, const double*,
                const double*, int, double, double, const double*, const std::int32_t*,
                const double*, double&, int lpu, int& ierr) {
  report_unavailable("ISO_Buck00", lpu);
  ierr = -1;
}

void BuckInfo_Geo(int, int, int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                  const std::int32_t*, const double*, int, const std::int32_t*, const double*,
                  double&, double&, double&, double&, int&, int lpu, int& ierr) {
  report_unavailable("BuckInfo_Geo", lpu);
  ierr = -1;
}

}  // namespace zanto
