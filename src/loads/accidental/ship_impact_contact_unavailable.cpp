// Placeholder of the ship-impact contact until it is built: a model without
// impact definitions never reaches it; each routine reports that it is not
// available in this build and fails.
#include "loads/accidental/ship_impact_contact.h"

#include "base/error_reporter.h"

namespace zanto {

void SI_Impact(std::int32_t*, double*, double, double, double&, int&, int&, int lpu, int& ierr) {
  report_unavailable("SI_Impact", lpu);
  ierr = -1;
}

void SI_LoadUpd(std::int32_t*, double*, double*, int, int lpu, int& ierr) {
  report_unavailable("SI_LoadUpd", lpu);
  ierr = -1;
}

void SI_Velo(std::int32_t*, double*, double, int lpu, int& ierr) {
  report_unavailable("SI_Velo", lpu);
  ierr = -1;
}

}  // namespace zanto
