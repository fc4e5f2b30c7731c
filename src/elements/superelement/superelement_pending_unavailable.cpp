// Placeholders of the super element's local solution until it is built:
// each reports that it is not available in this build and fails.
#include "base/error_reporter.h"
#include "elements/superelement/superelement_condensation.h"
#include "elements/superelement/superelement_loads.h"
#include "elements/superelement/superelement_results.h"
#include "elements/superelement/superelement_update.h"

namespace zanto {

void KMBUpdSys(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("KMBUpdSys", lpu);
  ierr = -1;
}
void KMBELM(std::int32_t*, double*, std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("KMBELM", lpu);
  ierr = -1;
}
void SUPERMAN(std::int32_t*, double*, int, int lpu, int& ierr) {
  report_unavailable("SUPERMAN", lpu);
  ierr = -1;
}
void KMB_RESULT(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("KMB_RESULT", lpu);
  ierr = -1;
}
void KMBPGM_KeyData(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("KMBPGM_KeyData", lpu);
  ierr -= 1;
}
void KMBPGM_Store(std::int32_t*, double*, std::string_view, int lpu, int& ierr) {
  report_unavailable("KMBPGM_Store", lpu);
  ierr -= 1;
}

}  // namespace zanto
