#include "soil/pile_manager.h"

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "platform/units.h"

namespace zanto {

void PILEMAN(std::int32_t* iwa, double*, const std::int32_t*, const std::int32_t*, int&, int&,
             int&, int&, int&, int lpu, int& ierr) {
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  const int npile = mstru != nullptr ? GTSTRU(mstru, "NPILE", lpu, st) : 0;
  if (st == 0 && npile == 0) return;
  if (st == 0) report_unavailable("PILEMAN", lpu);
  unit_write_line(lpu, " * ERROR   IN ROUTINE PILEMAN -  ");
  ierr = -1;
}

}  // namespace zanto
