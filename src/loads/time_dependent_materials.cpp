// Time-dependent material factors (see time_dependent_materials.h).
#include "loads/time_dependent_materials.h"

#include <algorithm>
#include <cmath>

#include "base/process_records.h"
#include "base/views.h"
#include "numerics/time_history_functions.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kCombinationDriven = -9999;

}  // namespace

void TimDepMat01(int nma, const std::int32_t* matyp, double* tmapa, int mxmapr, int nthist,
                 const double* timhst, int mxthst, const std::int32_t* mpevec, const double* tfle,
                 const double* tlcomb, int, double time, int lpu, int& ierr) {
  const auto fail = [&] {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN TimDepMat01 ***");
    ierr = -1;
  };
  const int nel = sizcom().NEL;
  for (int k = 1; k <= nma; ++k) {
    if (matyp[k - 1] != kTimeDependentMaterial) continue;
    double* t = tmapa + static_cast<std::ptrdiff_t>(k - 1) * mxmapr;
    const int h = nint(t[1]);
    if (h < 1) continue;
    const int ref = nint(t[3]);
    if (ref == kCombinationDriven) {
      const double lambda = tlcomb[5 * static_cast<std::ptrdiff_t>(h - 1)];
      const int sign = nint(t[4]);
      if (sign != 1 && sign != -1) return fail();
      t[2] = std::clamp(sign == 1 ? lambda : 1.0 - lambda, 0.0, 1.0);
      continue;
    }
    if (h > nthist) return fail();
    int err = 0;
    const double f = TIMFUN(time, timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst, err);
    if (err != 0) return fail();
    if (ref > 0) {
      const int e = ref / 10, c = ref % 10;
      if (c == 0 || e < 1 || e > nel || mpevec[e] - mpevec[e - 1] < c) return fail();
      t[2] = std::fabs(tfle[mpevec[e - 1] + c - 2]) * f * t[4];
    } else {
      t[2] = f;
    }
  }
}

}  // namespace zanto
