// Placeholder of the general matrix element until its subsystem builds it: a
// model without type-70 elements never reaches it; one with them is refused.
#include "base/error_reporter.h"
#include "elements/springs/general_matrix_element.h"

namespace zanto {

void GEMAEL(std::int32_t*, double*, std::string_view, int, int, int&, double*, double*, int lpu,
            int& ierr) {
  report_unavailable("GEMAEL", lpu);
  ierr = -1;
}

}  // namespace zanto
