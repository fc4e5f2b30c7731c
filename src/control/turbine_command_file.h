// The controller command file of a wind-turbine controller: the layout of an
// empty controller record and the reading of the file's "CONTROL_GENERAL"
// block into section 1 of the record.
#pragma once

#include <string_view>

namespace zanto {

// Lays out an empty record of `length` reals of record type 3 or 4: the
// type, the five section starts, the length, and the length of the SWAP
// array. Another type: status -1 with "*** ERROR in CTR_0010 ***" stored;
// nothing is written.
void CTR_0010(double* record, int length, int type, int lpu, int& ierr);

// Reads the controller command file `file` (opened on `unit`) into section 1
// of a record laid out by CTR_0010 and keeps its name in section 2. Every
// section-1 entry is written, with defaults where the file is silent. Status
// lowered on a refused record, -1 when the file cannot be opened or read.
void Cmd_Read60(double* record, std::string_view file, int unit, int lpu, int& ierr);

}  // namespace zanto
