// Named-array register: books and finds arrays of the work-array store by
// name, with a data type and a store class for each.
//
// The register runs on a store opened with DMSOPN_32 whose names are not yet
// enabled; ARINIT enables them and books the register's own three arrays:
//   NUMRAF  20-word header (words 1..3 group counters: structure,
//           post-processing, restart; 4..6 their frozen copies; 7 record
//           length 10; 8 N = MAXARR + 3; 9 NCH; 10 first results-file slot
//           offset 100; 11 unit of record word 10 = 100; 12..20 free)
//   KEYRAF  one 10-word record per array number 1..N (1 type code, 2 words
//           per item, 3 length, 4 class code, 5..7 group sequence numbers,
//           8 single-precision flag, 9 unused, 10 position / NUMRAF(11))
//   IARRNM  the packed names by array number (two words per number)
//
// Data types ("IN", "SP", "DP", "RE", "I8": first two characters) and store
// classes ("SCRA", "SKIP", "STRU", "REST", "POST", "S+RS", "RS+S", "S+PO",
// "PO+S", "CTRL", "GLOB", "EXCL", "-AR-": four characters, case-sensitive).
//
// Explicit mode (impl = 0): every non-blank name at index 11..MAXARR of the
// catalogue is reserved at that number, and only those names can be booked.
// Implicit mode (impl = 1): any name takes the next free number.
//
// Positions are element positions: in the integer view (iwa[pos-1]) for
// 1-word types, in the real view for 2-word types
// (reinterpret_cast<double*>(iwa)[pos-1]). Releasing or shrinking an array
// slides the arrays above it down: ask for positions again after such calls.
//
// Names are trimmed of trailing blanks before use. `lpu` is the print unit
// (nothing is printed for lpu <= 0). ARBOOK and ARINIT hand their failure
// text to the message store (MSGSTO, mode "Store"), which writes it on the
// unit; the ARBOOK overload taking `std::int32_t* lpu` passes that word on as
// MSGSTO's unit-or-buffer argument, so a caller may collect ARBOOK's failure
// in a message buffer (first word -321) instead of a unit. `ierr` is lowered
// by one on each failure (ARINIT sets it to -1 on failures other than too few
// slots).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// ---- Set-up -----------------------------------------------------------------

// Sets up the register in a store opened (DMSOPN_32) with at least
// MAXARR + 3 slots and names not yet enabled. names(j) = names[j-1]; in
// explicit mode entries 11..maxarr are read (cut to 8 characters, trimmed;
// blank entries, and entries past the end of the list, are skipped); in
// implicit mode the list is not read (it may be empty). nch <= 8. The
// register keeps records for array numbers 1..maxarr+3 only: in implicit
// mode a booking beyond that number is refused.
void ARINIT(std::int32_t* iwa, std::span<const std::string_view> names, std::int32_t nch,
            std::int32_t maxarr, std::int32_t impl, std::int32_t lpu, std::int32_t& ierr);
void ARINIT(std::int32_t* iwa, std::span<const std::string> names, std::int32_t nch,
            std::int32_t maxarr, std::int32_t impl, std::int32_t lpu, std::int32_t& ierr);

// ---- Booking and finding ----------------------------------------------------

// Books (or re-uses, or re-books after a release) the array `name` with len
// items of type `type` and class `cls`; ptr receives its element position.
void ARBOOK(std::int32_t* iwa, std::string_view name, std::int32_t& ptr, std::int32_t len,
            std::string_view cls, std::string_view type, std::int32_t lpu, std::int32_t& ierr);
void ARBOOK(std::int32_t* iwa, std::string_view name, std::int32_t& ptr, std::int32_t len,
            std::string_view cls, std::string_view type, std::int32_t* lpu, std::int32_t& ierr);
// Element position of an allocated array in ptr.
void ARPOIN(std::int32_t* iwa, std::string_view name, std::int32_t& ptr, std::int32_t lpu,
            std::int32_t& ierr);
// As ARPOIN, returning the position; prints only when lpu >= 6. After a
// failure the value is 0.
std::int32_t ARGTIP(std::int32_t* iwa, std::string_view name, std::int32_t lpu,
                    std::int32_t& ierr);
// The start of a named array through ARGTIP: in the integer view for an
// integer array, in the real view for a real array; nullptr (and ierr
// lowered by ARGTIP) when the lookup fails. Positions move when arrays are
// booked: look up again after any call that may book.
inline std::int32_t* int_array_at(std::int32_t* iwa, std::string_view name, std::int32_t lpu,
                                  std::int32_t& ierr) {
  const std::int32_t pos = ARGTIP(iwa, name, lpu, ierr);
  return pos > 0 ? iwa + (pos - 1) : nullptr;
}
inline double* real_array_at(std::int32_t* iwa, double* rwa, std::string_view name,
                             std::int32_t lpu, std::int32_t& ierr) {
  const std::int32_t pos = ARGTIP(iwa, name, lpu, ierr);
  return pos > 0 ? rwa + (pos - 1) : nullptr;
}
// The start of an array that the model may lack: nullptr, without a message
// and without touching any status, when the store does not know the name,
// the array has no storage or it is empty.
std::int32_t* optional_int_array(std::int32_t* iwa, std::string_view name);
double* optional_real_array(std::int32_t* iwa, double* rwa, std::string_view name);
// Sets the array's words to 0 (nothing when it has no storage).
void ARZERO(std::int32_t* iwa, std::string_view name, std::int32_t lpu, std::int32_t& ierr);
// Length in items as last booked or shrunk (0 after a failure).
std::int32_t ARSIZE(std::int32_t* iwa, std::string_view name, std::int32_t lpu,
                    std::int32_t& ierr);
// 1 reserved and never booked, 2 released, 3 allocated (also for a name the
// store does not know); 0 after a failure (a store without names).
std::int32_t ArStat(std::int32_t* iwa, std::string_view name, std::int32_t lpu,
                    std::int32_t& ierr);
// Shrinks an array to newlen items (a greater newlen fails).
void ArShri(std::int32_t* iwa, std::string_view name, std::int32_t newlen, std::int32_t lpu,
            std::int32_t& ierr);
// Refreshes record word 10 of one array, or of all arrays with "*ALL*".
// Both forms give storage to a defined array that has none (a released one);
// a reserved name that was never booked is left alone.
void ARUPSP(std::int32_t* iwa, std::string_view name, std::int32_t lpu, std::int32_t& ierr);

// ---- Queries ------------------------------------------------------------------

// Everything the register knows of one array: results-file slot for step
// istep, type code, words per item, length, class code, the three sequence
// numbers, single-precision flag, class text (4 characters) and type text
// (2 characters).
void ARKEYS(std::int32_t* iwa, std::string_view name, std::int32_t istep, std::int32_t& slot,
            std::int32_t& itype, std::int32_t& nwpi, std::int32_t& len, std::int32_t& iclass,
            std::int32_t& nseq1, std::int32_t& nseq2, std::int32_t& nseq3,
            std::int32_t& isingle, std::string& ctext, std::string& ttext, std::int32_t lpu,
            std::int32_t& ierr);
// The store's array number of the name (0 when not defined).
void ARNUMB(std::int32_t* iwa, std::string_view name, std::int32_t& num, std::int32_t lpu,
            std::int32_t& ierr);
// -1 when the upper-cased name stands in IARRNM, else 0; `name` is converted
// to upper case in place.
std::int32_t ARXIST(std::int32_t* iwa, std::string& name);
// The store's first free word.
std::int32_t ARUSED(std::int32_t* iwa);
// Zero switch of the store: 1 when flag != 0 (freed and new words keep their
// contents), else 0.
void DMSOPT(std::int32_t* iwa, std::int32_t flag);
// NUMRAF(index) = value for index 11..20; other indexes change nothing.
void ARSETN(std::int32_t* iwa, std::int32_t index, std::int32_t value);

// ---- Record routines (KEYRAF and NUMRAF passed by their first word) --------

// Writes record num for a first booking (words 1..8 and 10).
void ARINFO(std::int32_t* keyraf, std::int32_t num, std::string_view cls, std::string_view type,
            std::int32_t len, std::int32_t nwpi, std::int32_t krecl, std::int32_t* numraf,
            std::int32_t ptr, std::int32_t lpu, std::int32_t& ierr);
// Updates record num for a re-booking.
void ARUPDA(std::int32_t* keyraf, std::int32_t num, std::string_view cls, std::string_view type,
            std::int32_t len, std::int32_t nwpi, std::int32_t* numraf, std::int32_t krecl,
            std::int32_t ptr, std::int32_t lpu, std::int32_t& ierr);
// 0 when the class's code equals record word 4, -1 when it differs; a class
// outside the table lowers ierr and gives 0.
std::int32_t ARSTCK(const std::int32_t* keyraf, std::int32_t num, std::string_view cls,
                    std::int32_t krecl, std::int32_t lpu, std::int32_t& ierr);
// Record words 1, 2, 3, 4 and 8.
void ARGREC(std::int32_t num, const std::int32_t* numraf, const std::int32_t* keyraf,
            std::int32_t& itype, std::int32_t& nwpi, std::int32_t& len, std::int32_t& iclass,
            std::int32_t& isingle);
// Record words 5, 6 and 7.
void ARGCNT(std::int32_t num, const std::int32_t* numraf, const std::int32_t* keyraf,
            std::int32_t& nseq1, std::int32_t& nseq2, std::int32_t& nseq3);
// Results-file slot of array num for step istep (0 while nothing is frozen).
std::int32_t ARSLOT(std::int32_t num, std::int32_t istep, const std::int32_t* numraf,
                    const std::int32_t* keyraf);

}  // namespace zanto
