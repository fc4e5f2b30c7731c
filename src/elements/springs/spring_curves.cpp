// Curve functions of the spring curves (see spring_curves.h).
#include "elements/springs/spring_curves.h"

namespace zanto {

double Crv_Interp(double x, const double* table, int n) {
  if (n < 2) return 0.0;
  int k = 2;
  if (x >= table[2 * (n - 1)]) {
    k = n;
  } else {
    while (k < n && table[2 * (k - 1)] < x) ++k;
  }
  return (table[2 * k - 1] - table[2 * k - 3]) / (table[2 * k - 2] - table[2 * k - 4]);
}

}  // namespace zanto
