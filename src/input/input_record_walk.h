// Walking the records of one identifier in the input-record store
// (input/input_record_store.h): every keyword processor finds its records
// this way, in the order in which they stand in the input files.
//
//   int pos = 0;
//   for (GTNREC(slot, ifirst, ilast, rwa, pos); pos != 0; GTNREC(slot, ifirst, ilast, rwa, pos)) {
//     n = value count at rwa[pos], values at rwa[pos + 1] .. rwa[pos + n]
//   }
//
// (rwa[pos - 1] is the slot word of the record at position pos.) The walk
// keeps no state; the position is the caller's cursor and the store is only
// read, so a slot can be walked again from 0 as often as needed.
#pragma once

#include <cstdint>

namespace zanto {

// Steps through the records of identifier slot `slot` (as given by GTIDEN).
// ipos 0 on entry: the slot's first-record position (0 when it has none).
// Otherwise ipos must be the position of a record of the slot: the position
// becomes that of the next record of the slot, or 0 when ipos is at or beyond
// the slot's last record. ifirst and ilast are the first- and last-position
// tables of the store (entry of slot 1 first); rwa is the real view of the
// work array (position p is rwa[p - 1]). A slot outside the tables, or a
// damaged record on the way, ends the walk with 0. Nothing is reported.
void GTNREC(int slot, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int& ipos);

// Finds the record of identifier slot `slot` whose second value is
// `number`. pos 0 starts at the slot's first record, otherwise at the
// record after pos; the search wraps to the first record once. pos becomes
// the record's position, 0 when there is none.
void FNDRC2(int slot, int number, const std::int32_t* ifirst, const std::int32_t* ilast,
            const double* rwa, int& pos);

}  // namespace zanto
