// Placeholder of the acceleration-field loads until the load subsystem
// builds them: a model without acceleration fields has nothing to add; one
// with them is refused.
#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/acceleration_field_loads.h"

namespace zanto {

void LOA_0117(std::int32_t* iwa, double*, double*, int, int lpu, int& ierr) {
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st == 0 && GTSTRU(mstru, "nAccFld", lpu, st) < 1 && st == 0) return;
  report_unavailable("LOA_0117", lpu);
  ierr = -1;
}

}  // namespace zanto
