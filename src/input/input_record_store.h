// Input-record store: every input file of a run (control, structure,
// additional and bifurcation file) is read once, whole, by RDINPF into one
// store of numeric records kept in the real view of the work array. From then
// on no routine reads the files again: readers find their records by
// identifier slot (identifier_vocabulary.h), count them with GTNOCC, step
// through them with GTNREC (model/input_record_walk.h) or find one by its
// first value with FNDREC.
//
// Layout. Positions are 1-based indexes of real words: position p is rwa[p - 1]
// of the real view (real word p covers integer words 2p-1 and 2p). A record at
// position p is
//   p           the identifier slot (1..570), a real holding an integer
//   p + 1       the value count n
//   p + 2 ..    the n values: integers and reals as read, a parameter word as
//   p + 1 + n   the number it stands for
// and the next record starts at p + n + 2. The HEAD record (slot 15) holds 54
// words of text instead, each 4 characters followed by 4 blanks: columns 9 to
// 80 of the HEAD line and of the two lines after it. After the last record of
// each file two words 0, 0 mark the end; the next file's first record
// overwrites them.
//
// Per-slot tables: three tables of kIdentifierTableSize (1000) integers kept by
// the caller for the whole run (InputPhaseTables), the entry of slot s at
// index s - 1: the number of records of the slot, the position of its first
// record and the position of its last record; 0 for a slot without records.
// The routines take a pointer to the entry of slot 1 and never touch entries
// outside the table.
//
// Capacity. The store may use the real view from its start to the end of the
// work array and never more: RDINPF refuses a record that would not leave room
// for the end marker, reports it and stops reading that file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zanto {

// Reads the file already open on unit lunit into the store from position ipos
// (1-based in rwa, the real view of the work array from real word 1 to its
// end); on return ipos is the next free position, where the end marker
// stands. fname serves only in progress messages. A lunit of 0 or less reads
// nothing and only writes the end marker.
//   nocc, ifirst, ilast  the per-slot tables (entry of slot 1 first)
//   iquiet               nonzero: no progress lines
//   nlines               raised by one for each stored line
//   lto, lpu             terminal unit and print unit (used when positive)
//   ierr                 never reset; lowered by 1 for each parameter word
//                        that cannot be converted and for input the store
//                        has no room for
// Unknown identifiers are reported ("  *** Unknown identificator: ") and
// their lines skipped; reading goes on. A read error ends the file quietly
// (the reader has reported it); the records read so far stay.
void RDINPF(std::string_view fname, std::int32_t* nocc, std::int32_t* ifirst, std::int32_t* ilast,
            int& ipos, std::span<double> rwa, int iquiet, int& nlines, int lto, int lpu, int lunit,
            int& ierr);

// Starts a new run for RDINPF: the next file read counts as the first file of
// the run (its first line is judged by the ignore state alone).
void rdinpf_new_run();

// Prints every record of the store, which begins at store[0] with its first
// record, up to the end marker. ierr is 0, or -1 when a slot cannot be named
// or the store has no end marker within the span.
void PRICTR(std::span<const double> store, int lpu, int& ierr);

// The number of records of an identifier. A text without a slot (unknown, or
// on the ignore list) returns 0, prints "  *** ERROR IN GTNOCC ***" on lpu and
// lowers ierr by 1.
int GTNOCC(std::string_view ident, const std::int32_t* nocc, int lpu, int& ierr);

// Hides the records of an identifier: its first-position and occurrence
// entries become 0 (the records stay, the last position is kept). Returns 0,
// or -1 with "  *** ERROR IN RMIDEN ***" on lpu for an unknown identifier; a
// name on the ignore list does nothing.
int RMIDEN(std::string_view ident, std::int32_t* ifirst, std::int32_t* nocc, int lpu);

// Finds the next record of the slot whose first value, rounded to the nearest
// integer, equals ivalue. ipos 0 starts at the slot's first record, any other
// position at the record after it; on return the record's position, or 0 when
// the search passes the slot's last record. A record without values never
// matches. rwa is the real view (position p is rwa[p - 1]).
void FNDREC(int slot, int ivalue, const std::int32_t* ifirst, const std::int32_t* ilast,
            const double* rwa, int& ipos);

// Today's date as the integer yyyymmdd (a year below 1000 is 1900 plus it).
int DATINT();

}  // namespace zanto
