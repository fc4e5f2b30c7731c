// Placeholder of the element transformations from node rotations until they
// are built. A model whose elements all follow their chords (every MELTRANS
// entry 0) needs nothing and succeeds; otherwise the routine reports that it
// is not available in this build and fails with TROT untouched.
#include "model/element_transformation_update.h"

#include "base/error_reporter.h"

namespace zanto {

void Update_ElmTrans00(int nel, const std::int32_t*, const std::int32_t*, const double*,
                       const double*, double*, const std::int32_t* meltrans, int lpu, int& ierr) {
  for (int iel = 1; iel <= nel; ++iel) {
    if (meltrans != nullptr && meltrans[iel - 1] != 0) {
      report_unavailable("Update_ElmTrans00", lpu);
      ierr -= 1;
      return;
    }
  }
}

}  // namespace zanto
