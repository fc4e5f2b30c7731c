// Insertion of small load-control entries after the current one.
#pragma once

#include <cstdint>

namespace zanto {

// Inserts two small load-control entries after the current one.
//   mloadi, mloadr   the load-control table (2 integers, 5 reals per entry)
//   nloads           in/out: number of load-control entries
//   icstep           steps taken in the current entry
//   ildent           current entry index
//   mxlds            capacity of the table
//   itloco           the switch ITLOCO
//   ierr             out: nonzero when mxlds would be exceeded
void TMPCON(std::int32_t* mloadi, double* mloadr, int& nloads, int icstep, int ildent, int mxlds,
            int itloco, int lpu, int& ierr);

}  // namespace zanto
