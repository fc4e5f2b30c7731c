// Damage of friction springs after a converged step.
#include <algorithm>
#include <cstddef>

#include "base/message_store.h"
#include "base/views.h"
#include "loads/accidental/step_end_accidental.h"

namespace zanto {

double DamCtr_Factor(int iel, int k, int mxdamgpr, const double* elmdamg, int& ierr) {
  ierr = 0;
  if (k < 1 || k > mxdamgpr) {
    ierr = -1;
    return 1.0;
  }
  const double d = elmdamg[std::ptrdiff_t(mxdamgpr) * (iel - 1) + (k - 1)];
  if (d < 1e-10) return 1.0;
  return 1.0 - std::min(d, 0.999999999);
}

void DamCtr_Apply(int iel, double* hist, std::int32_t* meldamg, double* elmdamg, int mxdamgpr,
                  int lpu, int& ierr) {
  ierr = 0;
  if (meldamg[iel - 1] == 0) return;
  int st1 = 0, st2 = 0;
  const double f1 = DamCtr_Factor(iel, 1, mxdamgpr, elmdamg, st1);
  const double f2 = DamCtr_Factor(iel, 2, mxdamgpr, elmdamg, st2);
  if (st1 != 0 || st2 != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN DamCtr_Apply ***", "Store");
    ierr = -1;
    return;
  }
  const int p = nint(hist[1]);
  hist[p + 8 - 1] = hist[p + 11 - 1] * f1;
  hist[p + 9 - 1] = hist[p + 12 - 1] * f2;
}

}  // namespace zanto
