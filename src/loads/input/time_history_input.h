// Time histories of the input (TIMEHIST records): the history table, its
// checks, the resolution of combined histories and the dump of point
// histories with a constant time step.
#pragma once

#include <cstdint>

namespace zanto {

// TIMHST (MXTHST x NTHIST): column i from the i-th TIMEHIST record,
// MEXHST(i) its ID. Type 1 (1, k, t1, f1, ..), type 6 (6, N, d0..dN), type 10
// (10, v, k, t1, f1, ..), type 4 with word 4 -1.0e30 unless given, other types
// as given; an unpaired last value of types 1 and 10 is dropped. A type-9
// combination of two histories becomes (9, d1, ia, ib, 8, 8 + Na, 8 + Na + Nb,
// copy of column ia, copy of column ib). A type-999 record asks for the
// dump: THIDMP on unit 40, then the run ends (exit status 0). Status 0 or
// -1 at the first error.
void PROTHI(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NTHIST,
            int MXTHST, std::int32_t* MEXHST, double* TIMHST, int lpu, int& ierr);

// Writes every type-1 history with more than one point and a positive first
// time step as TIMEHIST input with a constant step on unit lun.
void THIDMP(int NTHIST, int MXTHST, const std::int32_t* MEXHST, const double* TIMHST, int lun,
            int& ierr);

}  // namespace zanto
