// Load magnitude of a surface impact after an iteration (see
// surface_impact_loads.h).
#include "loads/accidental/surface_impact_loads.h"

#include <cmath>
#include <cstddef>

namespace zanto {

void SurfImp_Spd(int iel, const double* cloadt, int mxsrfimp, const std::int32_t* msurfimp,
                 double* tsurfimp, const std::int32_t* mpevec, const double* tfle, int, int&) {
  const std::int32_t* mi = msurfimp + static_cast<std::ptrdiff_t>(iel - 1) * mxsrfimp;
  const int e1 = mi[0];
  if (e1 <= 0) return;
  double force = 0.0;
  if (mi[2] >= 1) {
    // Option 1: the load on the new node in front of the member.
    const double* f = cloadt + 6 * static_cast<std::ptrdiff_t>(mi[2] - 1);
    force = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
  } else {
    force = std::fabs(tfle[mpevec[e1 - 1] - 1]);
  }
  tsurfimp[static_cast<std::ptrdiff_t>(iel - 1) * mxsrfimp + 3] = force;
}

}  // namespace zanto
