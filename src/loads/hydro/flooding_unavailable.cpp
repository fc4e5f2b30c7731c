// Placeholder of the filling ratio until the flooding of members is built:
// reached only by flooded members whose fill mode needs it.
#include "base/error_reporter.h"
#include "loads/hydro/flooding.h"

namespace zanto {

double Flood_Ratio(double, const double*, const double*, int, int lpu, int& ierr) {
  report_unavailable("Flood_Ratio", lpu);
  ierr = -1;
  return -1.0;
}

}  // namespace zanto
