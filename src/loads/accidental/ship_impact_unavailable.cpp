// Placeholder of the ship-impact routines until that subsystem is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; its outputs are left untouched.
#include "loads/accidental/ship_impact.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"

namespace zanto {

void IMPIEQ(std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, int&, int&, int lpu,
            int& ierr) {
  report_unavailable("IMPIEQ", lpu);
  ierr -= 1;
}

void ImpEng_Sto(int, double*, double*, int, double*, double&, double, double, std::int32_t*,
                int lpu, int& ierr) {
  report_unavailable("ImpEng_Sto", lpu);
  ierr = -1;
}

// Models without an impacted element pass.
void IMPLOA(const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
            const std::int32_t*, const std::int32_t*, const std::int32_t*, const double*,
            const double*, const double*, const double*, const double*,
            const std::int32_t* mimpct, int nimpct, double*, double*, int lpu, int& ierr) {
  for (int k = 0; k < nimpct; ++k) {
    if (mimpct[3 * k] <= 0) continue;
    report_unavailable("IMPLOA", lpu);
    ierr = -1;
    return;
  }
}

}  // namespace zanto
