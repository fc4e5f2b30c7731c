// Placeholders of these surface generators until they are built.
#include "base/error_reporter.h"
#include "model/meshes/template_and_wing_meshes.h"

namespace zanto {

// Both generators pass their own name to report_unavailable, set ierr to -1 and append nothing, so
// the node and panel counters come back unchanged.
void Wing_Surf(int, int&, int&, const double*, const double*, const double*,
               std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
               int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Wing_Surf", lpu);
  ierr = -1;
}

// Overwrites ierr instead of lowering it, whatever status came in.
void Ice_Surf(int, int&, int&, const double*, const double*, const double*,
              std::int32_t*, std::int32_t*, double*, std::int32_t*, double*, double*, double*,
              int, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Ice_Surf", lpu);
  ierr = -1;
}

}  // namespace zanto
