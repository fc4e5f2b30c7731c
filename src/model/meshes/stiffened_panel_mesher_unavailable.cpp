// The stiffened-panel mesher: only its inactive mode is part of this build.
#include "base/error_reporter.h"
#include "model/meshes/template_and_wing_meshes.h"

namespace zanto {

void MeshSP(int mode, int lpu, int& ierr) {
  // Mode 0 is the inactive mode: nothing is generated. The full stiffened-
  // panel mesher (plate and stiffener patches, their quadrilateral mesh) is
  // not part of this build.
  if (mode == 0) return;
  report_unavailable("MeshSP", lpu);
  ierr = -1;
}

}  // namespace zanto
