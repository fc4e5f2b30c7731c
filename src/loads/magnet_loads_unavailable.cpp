// Placeholder of the magnet loads until they are built: a model without
// magnets needs nothing of them and passes; one with magnets is reported as
// not available in this build and fails.
#include "loads/magnet_loads.h"

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"

namespace zanto {

void LOA_4200(std::int32_t* iwa, double*, std::string_view instr, int len, int lpu, int& ierr) {
  if (instr.substr(0, static_cast<std::size_t>(len > 0 ? len : 0)).starts_with("I")) return;
  std::int32_t aerr = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", 0, aerr);
  int perr = 0;
  if (mstru == nullptr || GTSTRU(mstru, "nMag", 0, perr) < 1) return;
  report_unavailable("LOA_4200", lpu);
  ierr = -1;
}

void Load_Magnet(std::int32_t*, double*, double*, double, double, int lpu, int& ierr) {
  report_unavailable("Load_Magnet", lpu);
  ierr = -1;
}

}  // namespace zanto
