// The small routines of the load-step set-up that the driver calls around
// each step: the iteration limit of a fracture rerun and the clearing of a
// range of reals.
#include "analysis/nonlinear/load_step_setup.h"

namespace zanto {

void FRITER(int& itmax, int& nfract, int& newfra, int nfracdef, int itmax0, int& iterskip) {
  itmax = itmax0;
  // A fracture rerun iterates up to 20 times, with the skip code of the
  // iteration stops switched on unless the user chose one.
  if (nfracdef > 0 && nfract > 0 && newfra != 0 && itmax0 != 0) {
    itmax = 20;
    nfract = 0;
    newfra = 0;
    if (iterskip == 0) iterskip = 9;
  }
}

void ZERORA(std::int32_t*, double* buf, int first, int last) {
  for (int i = first; i <= last; ++i) buf[i - 1] = 0.0;
}

}  // namespace zanto
