// Energy bookkeeping, the element-level pieces: beam deformation increments
// and one element's work increment.
#include "analysis/nonlinear/energy_bookkeeping.h"

#include <array>
#include <cstddef>

#include "elements/element_types.h"

namespace zanto {

void ENGBM(int nel, const std::int32_t* meltyp, double* duleng, int mxelre, const double* relpa) {
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != kElemBeam) continue;
    double* u = duleng + static_cast<std::ptrdiff_t>(e - 1) * 12 - 1;  // u[1..12]
    const double length = relpa[static_cast<std::ptrdiff_t>(e - 1) * mxelre];
    const double t = u[4];
    // A beam without length has no chord rotation to take out.
    const double f = length != 0.0 ? u[3] / length : 0.0;
    const double g = length != 0.0 ? u[2] / length : 0.0;
    u[4] = 0.0;
    u[5] += f;
    u[6] -= g;
    u[10] -= t;
    u[11] += f;
    u[12] -= g;
    for (int i = 1; i <= 3; ++i) {
      u[i] = -0.5 * u[6 + i];
      u[6 + i] = 0.5 * u[6 + i];
    }
  }
}

double ENGEL(int iel, const std::int32_t* mpevec, const double* total, const double* disp,
             const double* increment) {
  const int seg = mpevec[iel - 1] - 1;
  const int n = mpevec[iel] - mpevec[iel - 1];
  const double* d = disp + static_cast<std::ptrdiff_t>(iel - 1) * 12;
  double w = 0.0;
  if (n <= 12) {
    for (int k = 0; k < n; ++k) w += (total[seg + k] - 0.5 * increment[seg + k]) * d[k];
  } else if (n == 24) {
    static constexpr std::array<int, 8> kEntries = {1, 2, 7, 8, 13, 14, 19, 20};
    for (std::size_t k = 0; k < kEntries.size(); ++k) {
      const int at = seg + kEntries[k] - 1;
      w += (total[at] - 0.5 * increment[at]) * d[k];
    }
  }
  return w;
}

}  // namespace zanto
