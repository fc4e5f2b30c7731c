// Placeholders of the shell super-element module: each reports that it is
// not available in this build and fails; outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/superelement/superelement_module.h"
#include "platform/units.h"

namespace zanto {

void KMB010(int, std::int32_t*, double*, std::int32_t*, double*, int, int, int lpu, int& ierr) {
  report_unavailable("KMB010", lpu);
  ierr = -1;
}

}  // namespace zanto
