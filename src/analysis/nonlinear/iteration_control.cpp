// The determinant-sign test of the tangent stiffness.
#include "analysis/nonlinear/iteration_control.h"

namespace zanto {

int STPSGN(int idetsw, int itkds) {
  if (itkds < 0) return 1;
  if (idetsw == 1 && itkds > 0) return -1;      // any negative pivot
  if (idetsw == 2 && itkds % 2 == 1) return -1;  // a negative determinant
  return 1;
}

}  // namespace zanto
