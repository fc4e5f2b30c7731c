// Water kinematics at a point: dispatch on the load type to the
// point-kinematics routine of the wave theory.
#include "loads/waves/point_kinematics.h"

#include "base/error_reporter.h"
#include "loads/waves/point_wave_kinematics.h"

namespace zanto {

void WaveKin00(int lt, double t, const double* wdata, const std::int32_t* list, int nlist,
               const double* P, double* kin, double* hrec, const double* cur, int iel, int ip,
               const std::int32_t* mp, int lpu, int& ierr) {
  int st = 0;
  switch (lt) {
    case 1: WaveKin01(t, wdata, list, nlist, P, hrec, cur, lpu, st); break;
    case 2: WaveKin02(t, wdata, list, nlist, P, hrec, cur, lpu, st); break;
    case 4: WaveKin04(t, wdata, list, nlist, P, hrec, cur, lpu, st); break;
    case 8: WaveKin08(t, wdata, list, nlist, P, hrec, cur, lpu, st); break;
    case 7: {
      // Load type 7 reads one record, the first of the list.
      const double* W = nlist >= 1 ? wdata + (list[0] - 1) : wdata;
      WaveKin07(t, W, iel, ip, P, hrec, cur, mp, lpu, st);
      break;
    }
    default: st = -1; break;
  }
  if (st < 0) {
    write_error_in(lpu, "WaveKin00");
    ierr -= 1;
    return;
  }
  for (int k = 0; k < 6; ++k) kin[k] = hrec[12 + k];
}

}  // namespace zanto
