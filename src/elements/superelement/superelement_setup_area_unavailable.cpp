// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/superelement/superelement_transfer.h"

namespace zanto {

void MKSHL4(std::int32_t*, double*, std::int32_t*, double*, int&, int lpu, int& ierr) {
  report_unavailable("MKSHL4", lpu);
  ierr = -1;
}

}  // namespace zanto
