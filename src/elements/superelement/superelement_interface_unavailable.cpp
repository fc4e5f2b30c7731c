// Placeholder of the shell super-element module's interface until the
// module is built: it reports that it is not available in this build and
// lowers its status; its outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/superelement/superelement_interface.h"

namespace zanto {

void KMB100(int, std::int32_t*, double*, std::string_view, double*, double*, double*, double*,
            double*, int lpu, int& ierr) {
  report_unavailable("KMB100", lpu);
  ierr -= 1;
}

}  // namespace zanto
