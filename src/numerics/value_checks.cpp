// Checks of short lists of reals: against a tolerance, and for values that
// are not finite.
#include "numerics/value_checks.h"

#include <cmath>

namespace zanto {

bool Chk_AllSmall(const double* values, int n, double tol) {
  for (int k = 0; k < n; ++k) {
    if (std::fabs(values[k]) > tol) return false;
  }
  return true;
}

int first_non_finite(const double* values, int n) {
  for (int k = 0; k < n; ++k) {
    if (!std::isfinite(values[k])) return k + 1;
  }
  return 0;
}

}  // namespace zanto
