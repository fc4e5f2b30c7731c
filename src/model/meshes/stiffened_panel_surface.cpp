// The stiffened-panel surface: a stiffened panel adds no surface panels.
#include "model/meshes/template_and_wing_meshes.h"
#include "platform/units.h"

namespace zanto {

void StiffPan1(int, int&, int&, const double*, const double*, const double*, std::int32_t*,
               std::int32_t*, double*, std::int32_t*, double*, double*, double*, int,
               std::int32_t*, int lpu, int& ierr) {
  int st = 0;
  MeshSP(0, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN StiffPan1 ***");
    --ierr;
  }
}

}  // namespace zanto
