// The distributed-mass integrals of one element (see soil_services.h).
#include <cstddef>

#include "platform/units.h"
#include "soil/soil_services.h"

namespace zanto {

void MACONV(double, int n, const double* x, const double* masses, int, double* adma, int e,
            int& ierr) {
  ierr = 0;
  double* out = adma + 3 * static_cast<std::ptrdiff_t>(e - 1);
  for (int i = 0; i < 3; ++i) {
    double sum = 0.0;
    for (int k = 0; k + 1 < n; ++k) {
      const double dx = x[k + 1] - x[k];
      if (dx < -1e-30) {
        unit_write_line(kUnitTerminalOut, "*** ERROR IN MACONV ***");
        ierr = -1;
        return;
      }
      sum += dx * (masses[3 * k + i] + masses[3 * (k + 1) + i]) / 2.0;
    }
    out[i] = sum;
  }
}

}  // namespace zanto
