// Placeholder of the result triples until they are built: every call reports
// that the routine is not available in this build and fails.
#include "loads/accidental/result_triples.h"

#include "base/error_reporter.h"

namespace zanto {

void Res_Triple(int, const std::int32_t*, const double*, int, double*, int lpu, int& ierr) {
  report_unavailable("Res_Triple", lpu);
  ierr = -1;
}

}  // namespace zanto
