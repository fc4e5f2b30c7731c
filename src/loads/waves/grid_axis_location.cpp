// Axis location of the grid wave files.
#include "loads/waves/grid_axis_location.h"

#include <algorithm>
#include <cmath>

#include "base/views.h"
#include "numerics/number_utilities.h"

namespace zanto {

// Finds the two nodes around x and the fraction between them, by direct index arithmetic on an
// even axis and by a scan otherwise.
void GWF_Locate(double x, const double* axis, int n, int& i1, int& i2, double& f) {
  auto a = v1(axis);
  if (n < 2 || x <= a(1)) {
    i1 = i2 = 1;
    f = 0.5;
    return;
  }
  if (x >= a(n)) {
    i1 = i2 = n;
    f = 0.5;
    return;
  }
  if (std::fabs(a(1)) < 1e-12 && LRELEQ(a(2) - a(1), (a(n) - a(1)) / (n - 1), 1e-12) != 0) {
    const double h = a(2) - a(1);
    // With nodes 0, 10, 20, 30 and x = 25 this gives i1 = 3, then i2 = 4 and f = 0.5.
    i1 = static_cast<int>(std::floor(x * (n - 1) / a(n))) + 1;
    if (i1 < 1) i1 = 1;
    i2 = std::min(n, i1 + 1);
    f = (x - h * (i1 - 1)) / h;
    return;
  }
  i2 = 2;
  while (i2 < n && x > a(i2)) ++i2;
  i1 = i2 - 1;
  const double len = a(i2) - a(i1);
  // Coinciding nodes yield the lower one instead of a division by zero.
  f = len < 1e-12 ? 0.0 : (x - a(i1)) / len;
}

}  // namespace zanto
