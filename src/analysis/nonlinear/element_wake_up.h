// Wake-up of sleeping elements whose sleep code is kept in their element
// history record (ELHIST): the classic beam, the friction springs and the
// four- and three-node shells. A sleep code of 0 means awake; without time
// control it is the load combination at which the element wakes, with time
// control ("NEWLTY" 1) the wake-up time in units of 0.00001. Real 2 of a
// history record holds the offset k from which the places below count.
#pragma once

#include <cstdint>

namespace zanto {

// Classic beam (type 15, model 1): sleep code at place k + 29 of the record.
//   hist   the element's history record (from its MPELHI start)
// On waking the sleep code becomes 0. No failure.
void WAKEL1(int ilcomb, int newlty, double time, double* hist, int lpu, int& ierr);

// Four-node shell (type 24): sleep code at place k + 60. On waking the
// coordinates (TCOORD) of its four nodes go to places k + 6 to k + 17 and
// their translations (first three of the six values of U per node) to
// places k + 45 to k + 56, as the element's new reference.
void WAKEL2(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
            int ilcomb, int newlty, double time, double* hist, const double* u, int lpu,
            int& ierr);

// Three-node shell (type 25): sleep code at place k + 41; on waking the
// coordinates of its three nodes to places k + 6 to k + 14 and their
// translations to places k + 45 to k + 53.
void WAKEL3(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
            int ilcomb, int newlty, double time, double* hist, const double* u, int lpu,
            int& ierr);

// Friction spring (type 484 or 494): sleep code at place k + 10.
void WAKEL4(int ilcomb, int newlty, double time, double* hist, int lpu, int& ierr);

}  // namespace zanto
