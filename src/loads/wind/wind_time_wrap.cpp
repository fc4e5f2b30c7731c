// Wrapping of the wind-field time.
#include "loads/wind/wind_time_wrap.h"

#include "base/views.h"
#include "input/record_processing.h"

namespace zanto {

void Wind_TimeLoop(double* record, double TimeLoop, double T, int lpu, int& ierr) {
  if (TimeLoop < 1.0e-10 || T <= TimeLoop) return;
  if (nint(record[0]) != 21 || nint(record[1]) != -3) {
    say(lpu, "");
    say(lpu, "  *** ERROR IN Wind_TimeLoop ***");
    ierr = -1;
    return;
  }
  const double k = static_cast<double>(itrunc(T / TimeLoop));
  double r = T - k * TimeLoop;
  if (r < 0.0) r += TimeLoop;
  record[18 + nint(record[11]) - 1] = r - T;
}

}  // namespace zanto
