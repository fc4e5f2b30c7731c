// Placeholders: every routine reports that it is not available in this
// build and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/superelement/superelement_input.h"

namespace zanto {

void KMBPAR(std::int32_t*, double*, const std::int32_t*, const std::int32_t*, std::int32_t*,
            int lpu, int& ierr) {
  report_unavailable("KMBPAR", lpu);
  ierr = -1;
}

}  // namespace zanto
