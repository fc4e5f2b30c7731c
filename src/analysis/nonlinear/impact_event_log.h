// Impact event log: the ship-impact events recorded before each step.
#pragma once

#include <cstdint>

namespace zanto {

// Records the ship-impact events due before the step: when the model has
// impacts ("NSI" > 0) runs Si_Log_Event on the impact records MSIREC and
// TSIREC.
//   nev    in/out: number of events of the step
//   time   analysis time
//   ierr   out: lowered by one on failure ("*** ERROR IN Event_Si ***")
void Event_Si(std::int32_t* iwa, double* rwa, int& nev, double time, int lpu, int& ierr);

// Appends, for each impact record in order, "Element Impact" (code 15) when
// the record's element number is negative and time equals its impact time
// (real 1) within the relative tolerance 1e-6, and "Element Detach" (code
// 16) when it is positive and time equals its detachment time (real 2);
// position 4, element by its external number. A record of element 0 is
// skipped.
//   msirec, tsirec   impact records: element (internal number, negative
//                    before the impact) and mxsircpr reals per record
//   nsirec, mxsirec  number of records and their room
//   ierr   out: lowered by one when an append fails
void Si_Log_Event(const std::int32_t* msirec, const double* tsirec, int nsirec, int mxsirec,
                  int& nev, std::int32_t* mevent, const std::int32_t* melex, double time,
                  int mxsircpr, int lpu, int& ierr);

}  // namespace zanto
