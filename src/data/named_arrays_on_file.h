// Named arrays on the results file: stores and recalls the arrays of a
// named-array register by store class, one array at a time or as a group,
// into the file slots the register computes for them (ARSLOT).
//
// Layout of a results file written through a register (array numbers of the
// results-file library):
//   1 .. 100      not used here
//   101           NUMRAF (20 integers)
//   102           KEYRAF (KRECL x N integers)
//   103           IARRNM (2 x N integers)
//   104 .. 100+F1 the other arrays of the structure group
//   then per step a block of F2 post-processing slots and F3 restart slots,
// F1, F2, F3 being the frozen group sizes, NUMRAF words 4..6. The first
// store freezes them (and sets the frozen flag, word 12); an array booked
// into a group afterwards cannot be stored until the layout is frozen again.
//
// Items on the file: "IN" as 4-byte integers, "SP" as 4-byte reals, "RE" as
// 4-byte reals converted from the doubles in memory (widened again on
// recall), "DP" as 8-byte reals, "I8" as two integers an item.
//
// Group instructions (25 characters, blank-padded):
//   store                        recall                       classes
//   "**Store structure data **"  "**Recall structure data**"  STRU S+RS S+PO
//   "**Overwrite control data*"  "**Recall control data  **"  CTRL
//   "**Overwrite global data**"  "**Recall global data   **"  GLOB
//   "**Store exclusive data  *"  "**Recall exclusive data *"  EXCL
//   "**Store result data    **"  "**Recall result data   **"  POST S+PO
//   "**Store restart data   **"  "**Recall restart data  **"  REST S+RS
// A group store also writes the register's own three arrays; a recall never
// reads them. "**Override NUMRAF backup*" freezes the running group sizes,
// "**Restore NUMRAF backup*" (first 24 characters) puts the frozen sizes back
// as the running ones; both refuse while the frozen flag is 1.
//
// The "RE" conversion goes through the scratch array MSCRA of the register,
// which is released again before the routine returns, whatever the outcome.
//
// `istep` selects the step block (0 or less: the structure slots); `lunraf`
// is the unit of an open results file; `lpu` the print unit. Failures of the
// stores and of ARINI3, CMPARE and ARDIM are printed on `lpu`; those of the
// recalls, INIRAF, ARINI1 and GTARAF go to the message store (MSGSTO) with
// the routine's heading and the detail separated by a line break.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// Stores the arrays of the classes that the group instruction selects, or
// freezes / restores the group sizes. ierr := -1 on failure.
void ARSTOR(std::int32_t* iwa, double* rwa, std::string_view instruction, std::int32_t istep,
            std::int32_t lunraf, std::int32_t lpu, std::int32_t& ierr);
// Stores one named array in its slot for istep; a name that is blank or not
// booked, or an array without a slot, is passed over silently. The store's
// error status is 0 afterwards. ierr := -1 on failure.
void ARSTO1(std::int32_t* iwa, double* rwa, std::string_view name, std::int32_t istep,
            std::int32_t lunraf, std::int32_t lpu, std::int32_t& ierr);
// Stores the caller's `data` (the array's length of doubles) in the slot of
// a named real array ("RE": as 4-byte reals, "DP": as 8-byte reals).
void ArFool_R(std::int32_t* iwa, double* rwa, std::string_view name, const double* data,
              std::int32_t istep, std::int32_t lunraf, std::int32_t lpu, std::int32_t& ierr);

// Recalls the arrays of the classes that the recall instruction selects,
// booking each again (which gives a released array storage). ierr - 1 on
// failure.
void ARRECL(std::int32_t* iwa, double* rwa, std::string_view instruction, std::int32_t istep,
            std::int32_t lunraf, std::int32_t lpu, std::int32_t& ierr);
// Recalls one named array; ptr receives its element position.
void ARREC1(std::int32_t* iwa, double* rwa, std::string_view name, std::int32_t& ptr,
            std::int32_t istep, std::int32_t lunraf, std::int32_t lpu, std::int32_t& ierr);

// Checks that the register stored on the file (NUMRAF words 1..6) matches
// the current one. ierr - 1 on failure.
void ARINI3(std::int32_t* iwa, std::int32_t lunraf, std::int32_t lpu, std::int32_t& ierr);
// Takes the places of the arrays within their groups on the file from the
// register stored on the file, for every array whose class is the same in
// both: a register built anew books its arrays in another order than the
// run that wrote the file. ierr - 1 on failure.
void ARPOSF(std::int32_t* iwa, std::int32_t lunraf, std::int32_t lpu, std::int32_t& ierr);
// Makes room on the file for a register booked with a larger step limit
// than the run that wrote the file: the directory gets `maxarr` entries, and
// every array of the global results (class "GLOB") whose booked length
// exceeds the space of its entry gets that length, its stored items kept
// and the new ones 0. ierr - 1 on failure.
void ARGROW(std::int32_t* iwa, std::int32_t maxarr, std::int32_t lunraf, std::int32_t lpu,
            std::int32_t& ierr);
// Compares the integer matrices a and b (m rows, n columns, column-major)
// item by item, printing every difference. ierr := 0, then - 1 a difference.
void CMPARE(std::string_view name, const std::int32_t* a, const std::int32_t* b, std::int32_t m,
            std::int32_t n, std::int32_t lpu, std::int32_t& ierr);

// Sets up a register (explicit numbering, the names of the file's writer)
// in an opened work array and takes over the writer's frozen group sizes and
// the records of the arrays stored on the file, so that ARREC1 and ARRECL
// find them there. ierr := -1 on failure.
void ARINI1(std::int32_t* iwa, std::span<const std::string_view> names, std::int32_t nch,
            std::int32_t maxarr, std::int32_t lunraf, std::int32_t lpu, std::int32_t& ierr);
void ARINI1(std::int32_t* iwa, std::span<const std::string> names, std::int32_t nch,
            std::int32_t maxarr, std::int32_t lunraf, std::int32_t lpu, std::int32_t& ierr);
// Reads n items of file slot `slot` by type code: 1 integers into idata,
// 2 4-byte reals into rdata (viewed as floats), 3 into rdata as doubles
// (widened from 4-byte reals when single = 1); other types read nothing.
void GTARAF(std::int32_t* idata, double* rdata, std::int32_t n, std::int32_t slot,
            std::int32_t itype, std::int32_t single, std::int32_t lunraf, std::int32_t lpu,
            std::int32_t& ierr);
// Opens the results file `fname` on lunraf: status beginning "OLD" opens an
// existing file, anything else creates one for maxarr arrays. The library's
// messages go to libunit. ierr := -1 on failure.
void INIRAF(std::string_view status, std::string_view fname, std::int32_t maxarr,
            std::int32_t lunraf, std::int32_t lpu, std::int32_t libunit, std::int32_t& ierr);

// Records two dimensions of a booked array, i1 x 10000 + i2, in word 9 of
// its register record. ierr - 1 on failure.
void ARDIM(std::int32_t* iwa, std::string_view name, std::int32_t i1, std::int32_t i2,
           std::int32_t lpu, std::int32_t& ierr);
// Free words of the work array: its size minus its first free word plus 1.
std::int32_t ARFREW(const std::int32_t* iwa);

}  // namespace zanto
