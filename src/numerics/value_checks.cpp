// Checks of short lists of reals against a tolerance.
#include "numerics/value_checks.h"

#include <cmath>

namespace zanto {

bool Chk_AllSmall(const double* values, int n, double tol) {
  for (int k = 0; k < n; ++k) {
    if (std::fabs(values[k]) > tol) return false;
  }
  return true;
}

}  // namespace zanto
