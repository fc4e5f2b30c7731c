// Event record of the run and the user termination criteria, after each
// converged step.
#pragma once

#include <cstdint>

namespace zanto {

// Appends the step's element events to the event history of the run.
//   nev      number of events of the step
//   istepr   the pass counter of the step loop
//   time     analysis time
//   ierr     out: nonzero on failure
void Event_Record00(std::int32_t* iwa, double* rwa, int nev, int istepr, double time, int lpu,
                    int& ierr);

// User termination criteria.
//   newlty, ilcomb   time-schedule switch and current load combination
//   ildent           current load-control entry index
//   iestep           entry counter of the current entry
//   time, nloads     analysis time and number of load-control entries
//   msg_unit         unit word of the message store (the main routine passes 0)
//   ierr             out: nonzero (-1) on failure
void TermCtr_00(std::int32_t* iwa, double* rwa, int newlty, int ilcomb, int ildent, int iestep,
                double time, int nloads, int msg_unit, int& ierr);

}  // namespace zanto
