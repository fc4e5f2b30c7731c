// The event list of a load step: the named array MEVENT holds one entry of
// three words per event (external element number, position code, event
// code), counted by NEV of the step state. Its room, in entries, is NEVMAX
// of the step state; no append goes beyond it.
#pragma once

#include <cstdint>

namespace zanto {

// Appends one event: nev := nev + 1 and entry nev := (iel, ipos, icode).
// Note the order: the event code comes before the position code, while the
// entry keeps the position first.
//   nev     in/out: number of entries in use
//   mevent  the event list (3 words per entry)
//   iel     external element number (or node for node events)
//   icode   event code (1 to 19)
//   ipos    position code (negative: minus a pile layer)
//   ierr    out: 0; -1 when the list is full (nothing appended, nev kept,
//           "*** ERROR IN UPEVEN ***" and the room printed on lpu)
void UPEVEN(int& nev, std::int32_t* mevent, int iel, int icode, int ipos, int lpu, int& ierr);

// Replaces the event old_code of element iel (external number) at position
// ipos among the first nev entries by new_code; false (nothing changed)
// when no such entry is there.
bool replace_event(int nev, std::int32_t* mevent, int iel, int ipos, int old_code, int new_code);

// The room of the event list MEVENT of the work array in entries (its length
// in words over 3); 0 when it is not booked.
int event_list_room(std::int32_t* iwa);

}  // namespace zanto
