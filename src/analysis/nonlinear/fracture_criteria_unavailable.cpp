// Placeholder of the fracture criteria until they are built. Every routine
// of this file reports that it is not available in this build and fails;
// its outputs are left untouched.
#include "analysis/nonlinear/fracture_criteria.h"

#include "base/error_reporter.h"

namespace zanto {

void SPRGAM(int, int, double*, std::int32_t*, const std::int32_t*, int, const double*,
            const std::int32_t*, std::int32_t*, int&, int&, const double*, double*, int lpu,
            int& ierr) {
  report_unavailable("SPRGAM", lpu);
  ierr = -1;
}

void FRCH21(std::int32_t&, int&, const double*, const double*, const double*, const double*,
            const double*, int, double, double, double, double, double, int, int lpu,
            int& ierr) {
  report_unavailable("FRCH21", lpu);
  ierr = -1;
}

void FRCH11(const double*, const double*, const double*, const double*, const double*,
            const double*, const double*, double&, double, double, double, double, double, int,
            int, int lpu, int& ierr) {
  report_unavailable("FRCH11", lpu);
  ierr = -1;
}

#define ZANTO_USER_FRACTURE(NAME)                              \
  void NAME(std::int32_t*, double*, int, int lpu, int& ierr) { \
    report_unavailable(#NAME, lpu);                            \
    ierr = -1;                                                 \
  }
ZANTO_USER_FRACTURE(FRCH22)
ZANTO_USER_FRACTURE(FRCH23)
ZANTO_USER_FRACTURE(FRCH24)
ZANTO_USER_FRACTURE(FRCH25)
ZANTO_USER_FRACTURE(FRCH27)
ZANTO_USER_FRACTURE(FrCh06)
ZANTO_USER_FRACTURE(FrCh07)
ZANTO_USER_FRACTURE(FrChWS)
#undef ZANTO_USER_FRACTURE

void pfpfra01(const double*, std::int32_t*, std::int32_t*, int&, int&, const std::int32_t*,
              const std::int32_t*, int, const double*, const double*, int lpu, int& ierr) {
  report_unavailable("pfpfra01", lpu);
  ierr = -1;
}

}  // namespace zanto
