// Placeholder of the general matrix element until it is built: every
// instruction reports that it is not available in this build and fails;
// outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/springs/general_matrix_element.h"

namespace zanto {

void GEMAEL(std::int32_t*, double*, std::string_view, int, int, int, int&, double*, double*,
            int lpu, int& ierr) {
  report_unavailable("GEMAEL", lpu);
  ierr = -1;
}

}  // namespace zanto
