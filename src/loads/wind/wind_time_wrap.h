// Wrapping of the time of a wind field read from a file, so that a field
// shorter than the analysis repeats.
#pragma once

namespace zanto {

// record: the first wind parameter record (word 1 = 21 and word 2 = -3 for
// a wind field read from a file, else status -1). Only when TimeLoop is at
// least 1e-10 and T > TimeLoop: with k = T / TimeLoop truncated and
// r = T - k·TimeLoop (r + TimeLoop when negative), word 18 + (word 12,
// rounded) becomes r - T, the offset the wind field adds to the time.
void Wind_TimeLoop(double* record, double TimeLoop, double T, int lpu, int& ierr);

}  // namespace zanto
