// Control switches and the maximum-step command.
//
// Two readers that the control-parameter reader (driver/control_parameters.h)
// calls to turn further control records of the input-record store into named
// parameters and limits:
//
//   Pro_MaxStep   collects the time-interval records DYNAMIC and STATIC into
//                 an interval table and, for a dynamic analysis, sets the
//                 step limit MXSTEP to fit the number of result steps that
//                 the intervals give (DTRCHK);
//   Pro_Switches  reads the SWITCHES records, each of which sets one numbered
//                 switch (group number, switch number, then its values), and
//                 puts every switch parameter, set or not, into MSTRU.
//
// Records are found through the per-slot tables of the store (entry of slot 1
// first) and read from the real view rwa of the work array (position p is
// rwa[p - 1]).
#pragma once

#include <cstdint>

namespace zanto {

// The interval table of Pro_MaxStep: rows of kIntervalRowValues reals, one
// row after the other; places 1 to 8 of row i hold the first values of the
// i-th interval record (DYNAMIC records first, then STATIC records), place 1
// being the interval's time and place 3 its result time step.
inline constexpr int kIntervalRows = 1000;
inline constexpr int kIntervalRowValues = 10;
inline constexpr int kIntervalValuesTaken = 8;

// Reads the DYNAMIC and STATIC records into the interval table. Without a
// DYNAMIC record nothing else happens. With IDYNSW >= 1 the number of result
// steps k of the table is counted (DTRCHK) and, when it differs from MXSTEP,
// MXSTEP becomes 100 * ((11 * k / 10) / 100) + 100 (integer divisions);
// a result time step that DTRCHK refuses sets ierr to -1, MXSTEP unchanged.
// ierr is set to -1 when DYNAMIC or STATIC cannot be looked up or an interval
// record has fewer than 2 values (MXSTEP then unchanged); otherwise it is not
// touched. More than kIntervalRows records end the reading quietly, MXSTEP
// unchanged.
void Pro_MaxStep(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int& MXSTEP, const std::int32_t* nocc, int IDYNSW, int LPU, int& ierr);

// The number of result steps of the interval table (kIntervalRows rows):
// over the rows from the first while the row's time is at least 1.0e-20, the
// sum of nint(time / dtRes) + 1 (at most INT32_MAX). A row whose dtRes is
// below 1.0e-35 is reported on LPU with its value and its row (interval
// records counted from 1, DYNAMIC before STATIC); ierr is then -1 and 0 is
// returned, and the caller reports the failure so that the run ends the way
// every refused control record ends it.
// The number of the refused record (from 0) is put in *refused_row when
// refused_row is given.
int DTRCHK(const double* table, int LPU, int& ierr, int* refused_row = nullptr);

// Reads the SWITCHES records and puts the 88 switch parameters into the
// named-parameter store MSTRU (integers with PTSTRU, reals with PTTSTR). Each
// parameter starts at its default at every call; later records overwrite
// earlier ones; a number pair that is not a switch is ignored. ierr is set to
// -1 on a record that is too short for a switch that requires its values, on
// switch 200.207 with a value of 200 or less, on the RLF switch in a dynamic
// run, and when SWITCHES cannot be looked up; nothing is put then. Otherwise
// ierr is only lowered by errors of the store.
void Pro_Switches(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* mstru, const std::int32_t* nocc, int LPU, int& ierr);

}  // namespace zanto
