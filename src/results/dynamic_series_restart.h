// The dynamic-result series file of a restarted run.
#pragma once

#include <cstdint>

namespace zanto {

// Reopens the ".dyn" file of a run that is restarted with its full state:
// the series work area "RWDYNR" has been put back as it stood at the restart
// row (its register, its parameter store with the count of packs stored,
// "LOADST", and the pack being filled), so the file is opened as it is,
// every pack stored after those of the restart row is deleted and the file
// is compacted; the continued run then writes its packs as the uninterrupted
// run did. False, with the reason on the print unit and the terminal, when
// the file cannot be opened or lacks a pack of the restart row.
bool reopen_dynamic_series(std::int32_t* iwa, double* rwa, int lpu);

// Before the results file is cut back: false, with the same refusal, when
// the run has series of dynamic results ("NDYNRES" of the parameter store)
// and their ".dyn" file cannot be opened.
bool dynamic_series_file_opens(std::int32_t* iwa, int lpu);

}  // namespace zanto
