// The strain-rate strength factor of the material points.
#include "model/strain_rate_factor.h"

#include <cmath>

namespace zanto {

double SHFAC1(double rate, double c1, double c2) {
  if (rate < 1e-6) return 1.0;
  const double d = c1 > 1e-6 ? c1 : 4000.0;
  const double inv_q = c2 > 1e-6 ? 1.0 / c2 : 0.2;
  return 1.0 + std::pow(rate / d, inv_q);
}

}  // namespace zanto
