// Placeholder of the fracture, temperature and spring step limits until
// they are built. Every routine of this file reports that it is not
// available in this build and fails; its outputs are left untouched.
#include "analysis/nonlinear/step_limit_criteria.h"

#include "base/error_reporter.h"
#include "base/process_records.h"

namespace zanto {

void FRACH1(std::int32_t*, double*, double&, int&, int& ierr) {
  report_unavailable("FRACH1", unitcm().LPU);
  ierr = -1;
}

void TFRAC1(std::int32_t*, double*, double&, int&, int& ierr) {
  report_unavailable("TFRAC1", unitcm().LPU);
  ierr = -1;
}

void SPRCH1(int, double&, const std::int32_t*, const double*, int, const double*,
            const std::int32_t*, const double*, const double*, int, int lpu, int& ierr) {
  report_unavailable("SPRCH1", lpu);
  ierr = -1;
}

}  // namespace zanto
