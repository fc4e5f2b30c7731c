// The time-coded eigenvalue request of a time-controlled run.
#include "analysis/nonlinear/time_controls.h"

namespace zanto {

void TIMSWI(int ilcomb, double time, int& ieigv1, int ibifsw, int& idynsw) {
  // A code below 10 is a combination number, not a time.
  if (ieigv1 < 10) return;
  // The code is 10 plus the wanted time in units of 0.0001.
  const double wanted = static_cast<double>(ieigv1 - 10) / 10000.0;
  if (wanted <= time) {
    // The driver compares the current combination with the request.
    ieigv1 = ilcomb;
    if (idynsw == 0) idynsw = 1;
  } else if (ibifsw == -2) {
    idynsw = 0;
  }
}

}  // namespace zanto
