// The controller command file of a wind-turbine controller: the layout of an
// empty controller record and the reading of the file's "CONTROL_GENERAL"
// block into section 1 of the record.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The checks of a command file's numbers, as strict as those of the input
// decks. Item k (1-based) of a record of npar items that must be a number:
// an absent item passes (the reader's default applies); a text (such as
// digits beyond the integer range, which no number scanner takes), a value
// that is not finite, or, when `whole`, a value whose nearest integer lies
// beyond the 32-bit range gives the detail lines of the refusal (the item's
// number and the item as read). No lines: the item is good.
std::vector<std::string> command_number_refusal(int k, int npar, std::span<const int> itype,
                                                std::span<const double> rval,
                                                std::span<const std::string> cval, bool whole);
// The detail lines of the first item of a record that is a number but not a
// finite one; none when every number is finite.
std::vector<std::string> command_record_not_finite(int npar, std::span<const int> itype,
                                                   std::span<const double> rval,
                                                   std::span<const std::string> cval);

}  // namespace zanto
