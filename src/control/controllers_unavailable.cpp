// Placeholder of the control systems until they are built: a model without
// controllers needs nothing of them and passes; one with controllers is
// reported as not available in this build and fails.
#include "control/controllers.h"

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"

namespace zanto {

void CTR_0100(std::int32_t* iwa, double*, std::string_view, int, int lpu, int& ierr) {
  std::int32_t aerr = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", 0, aerr);
  int perr = 0;
  if (mstru == nullptr || GTSTRU(mstru, "nControl", 0, perr) < 1) return;
  report_unavailable("CTR_0100", lpu);
  ierr = -1;
}

void CTR_0300(std::int32_t*, double*, std::string_view, double, double, int lpu, int& ierr) {
  report_unavailable("CTR_0300", lpu);
  ierr = -1;
}

void CTR_0200(std::int32_t*, double*, std::string_view, double, double, int lpu, int& ierr) {
  report_unavailable("CTR_0200", lpu);
  ierr = -1;
}

}  // namespace zanto
