/*
 * Finds how much axial yield strength a tube has left beside the hoop stress from internal
 * pressure. LOA_0131 scales the record's pressure by its time history, turns it into a hoop stress
 * and passes that to Loa_YieldRatio. The pressure is stored for tubes alone; other elements leave
 * early with ratio 1.
 */
#include "loads/accidental/heated_tube_capacity.h"

#include <cmath>
#include <cstddef>

#include "base/message_store.h"
#include "base/views.h"
#include "numerics/time_history_functions.h"

namespace zanto {

double Loa_YieldRatio(double x, double a) {
  // With a = 250 and x = 200 this is 0.5 * sqrt(250000 - 120000) / 250, about 0.72.
  if (a - 0.8660254037844386 * x > 1e-6) return 0.5 * std::sqrt(4.0 * a * a - 3.0 * x * x) / a;
  return 1e-6;
}

void LOA_0131(int iel, const double* record, double t, const double* timhst, int mxthst,
              double* target, const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
              const std::int32_t* mgetyp, double fy, double& ratio, int mxtarget, int lpu,
              int& ierr) {
  ierr = 0;
  ratio = 1.0;
  if (!record || !melgeo || !tcrgeo || !mgetyp || !target) {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_0131 ***", "Store");
    ierr = -1;
    return;
  }
  const int geo = melgeo[iel - 1];
  if (geo < 1 || mgetyp[geo - 1] != 1) return;
  const double* g = tcrgeo + std::ptrdiff_t(mxgepr) * (geo - 1);
  const double r = 0.5 * g[0], c = g[2];
  double f = 1.0;
  // A history number below 1 leaves the factor at 1, a constant pressure.
  const int h = nint(record[1]);
  if (h >= 1) {
    int st = 0;
    f = timhst != nullptr ? TIMFUN(t, timhst + std::ptrdiff_t(mxthst) * (h - 1), st) : 0.0;
    if (timhst == nullptr || st != 0) {
      MSGSTO(lpu, -1, "*** ERROR IN LOA_0131 ***", "Store");
      ierr = -1;
      return;
    }
  }
  const double p = f * record[0];
  ratio = Loa_YieldRatio(p * r / c, fy);
  const int col = nint(record[2]) >= 1 ? nint(record[2]) : 1;
  target[std::ptrdiff_t(col - 1) * mxtarget + (iel - 1)] = p;
}

}  // namespace zanto
