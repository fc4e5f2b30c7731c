// Current velocity of a current record (load type 1001).
#pragma once

namespace zanto {

// velocity(1..3) := the current velocity of the record at the point (3
// reals) and time. Status lowered by 1 for a record of another type.
void CURR01(const double* record, const double* point, double time, double* velocity, int lpu,
            int& ierr);

}  // namespace zanto
