// The beam geometry handed to the fluid-structure coupling set-up.
#include <cstdint>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/environment/environmental_options.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

void FSII10(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melloc, const double* zloc, const std::int32_t* meltyp,
            const double* tcoord, const std::int32_t* melecc, const double* ecc, double* walopr,
            int lpu, int& ierr) {
  if (nint(walopr[3]) <= 1) return;
  auto fail = [&]() {
    if (lpu > 0) unit_write_line(lpu, error_in_line("FSII10"));
    ierr = -1;
  };
  const int j = LOASPW(walopr);
  double* rw = walopr + (j - 1);
  auto* iw = reinterpret_cast<std::int32_t*>(rw);
  for (int pass = 0; pass <= 1; ++pass) {
    for (int e = 1; e <= nel; ++e) {
      if (v1(meltyp)(e) != 15) continue;
      double x[9] = {};
      double t[12] = {};
      int st = 0;
      COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 3, lpu, st);
      if (st == 0) BTRAN1(e, melloc, zloc, x, t, lpu, st);
      if (st == 0) FSII04(iw, rw, e, 15, pass, x, t, lpu, st);
      if (st != 0) return fail();
    }
  }
  int st = 0;
  FSII11(iw, rw, nel, mnpc, mpmnpc, melloc, zloc, meltyp, tcoord, melecc, ecc, lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
