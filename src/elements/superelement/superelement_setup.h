// The set-up of every shell super-element after the model input: the
// module's set-up phase per super-element, and the storage each one keeps
// packed into the permanent arrays RWL and RWL2.
#pragma once

#include <cstdint>

namespace zanto {

// Offers the module half of the free doubles of the work array for the
// structure-level storage (TSCRA), a twentieth for the second storage
// (TSCRA2) and a tenth for its work area (KMBSCR); per super-element i
// (element MELSUB(i)) runs KMB010 and KOMBRA's set-up, advances MPSUB and
// MPSUB2 by the words used and sets MELMOD to 2; reports the workspace used
// on the terminal; keeps what was used in RWL ("STRU") and RWL2 ("POST")
// and stores NWRWL and NWRWL2. Failure: "*** ERROR IN KMB000 ***", ierr -1
// (scratch arrays booked so far stay booked).
void KMB000(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
