// The surface-impact reader until the accidental actions build it: a model
// without SURFIMP records never reaches it; one with them is refused as not
// available.
#include "base/error_reporter.h"
#include "loads/accidental/surface_impact_input.h"

namespace zanto {

void Pro_SurfImp(const double*, const std::int32_t*, const std::int32_t*, int&, int&, int&,
                 std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
                 std::int32_t*, std::int32_t*, std::int32_t*, double*, const double*,
                 const std::int32_t*, const double*, int, std::int32_t*, std::int32_t*, double*,
                 int, int, const std::int32_t*, int, double*, double*, int, std::int32_t*,
                 double*, int lpu, int& ierr) {
  report_unavailable("Pro_SurfImp", lpu);
  ierr = -1;
}

}  // namespace zanto
