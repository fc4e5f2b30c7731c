// Placeholder of the dynamic-stall model until it is built: a rotor without
// dynamic stall never reaches it.
#include "base/error_reporter.h"
#include "loads/environment/dynamic_stall.h"

namespace zanto {

void LOA_2400(double*, int, const std::int32_t*, const std::int32_t*, int, int lpu, int& ierr) {
  report_unavailable("LOA_2400", lpu);
  ierr = -1;
}

void DynStall_Step(double, const double*, double fprev, double, double, double& fnew, double&,
                   int lpu, int& ierr) {
  fnew = fprev;
  report_unavailable("DynStall_Step", lpu);
  ierr = -1;
}

}  // namespace zanto
