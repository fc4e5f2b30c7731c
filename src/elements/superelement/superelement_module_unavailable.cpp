// Placeholders of the shell super-element module: each reports that it is
// not available in this build and fails; outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/superelement/superelement_module.h"
#include "platform/units.h"

namespace zanto {

int KOMBRA(std::int32_t*, double*, int&, std::int32_t*, double*, int&, std::int32_t*, double*,
           int&, int) {
  report_unavailable("KOMBRA", kUnitPrint);
  return -1;
}

}  // namespace zanto
