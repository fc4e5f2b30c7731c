// The load-type check of the wave routines that take one load case's
// record: true when the record's type is `want`; otherwise the routine's
// "*** ERROR IN <name> ***" line and "Illegal Load Type      :" with the
// type on lpu, status lowered by one.
#pragma once

#include <string_view>

namespace zanto {

bool wave_record_type_ok(const double* record, int want, std::string_view name, int lpu,
                         int& ierr);

}  // namespace zanto
