// Results-file library: random-access files of 512-byte records holding
// numbered arrays. A caller puts an array under an array number and gets it
// back by that number, in any order, on this run or a later one. Up to ten
// files are open at once, each on its own unit.
//
// File layout: records 1 and 2 hold the 1024-character control key, a
// directory of four-word entries (first record, data type, allocated count,
// written count) follows from record 3 in pages of 64 entries, and each
// array occupies whole records from its first record on. Data types: 1
// integers, 2 single-precision reals, 3 double-precision reals, 5
// characters.
//
// Status: 0 on success; otherwise the library's message code (1000 + message
// number), negative for an error. A failing routine has written the
// library's message and every library routine on the way up a trace line,
// on the unit given to RAFINI.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Initialises the library: warnings and errors go to `lpu` (nowhere when it
// is 0), the write count becomes 0. Open files are not touched.
void RAFINI(std::int32_t lpu);

// Creates (or overwrites) a file and opens it on the unit. `status` begins
// with N (new), U (unknown) or O (old, an existing file is overwritten);
// `maxarr` is the number of directory entries, the highest array number.
void RAFNEW(std::int32_t unit, std::string_view fname, std::string_view status, std::int32_t maxarr,
            std::int32_t& ierr);
// Opens an existing file and checks its key.
void RAFOLD(std::int32_t unit, std::string_view fname, std::int32_t& ierr);
// Writes the file back if needed and closes it; a unit with no file of the
// library open is passed over with status 0.
void RAFCLS(std::int32_t unit, std::int32_t& ierr);
// Writes the modified directory pages and the key to the file.
void RAFUPD(std::int32_t unit, std::int32_t& ierr);

// Puts n items under array number iarr.
void RAFPIN(const std::int32_t* ia, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr);
void RAFPRE(const float* ra, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr);
void RAFPDP(const double* da, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr);
// Converts n doubles to single precision in `scratch` (at least n items) and
// puts them as RAFPRE does.
void RAFPDW(const double* da, std::int32_t n, float* scratch, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr);
// Puts n items of a numeric type (1 "IN", 2 "RE", 3 "DP") under array
// number iarr, as the typed puts do; when array number `from` (0: none)
// holds exactly these items, iarr names from's records instead of taking
// records of its own. A later put into either entry takes records of its
// own, so the other keeps its data.
void RAFPSH(const void* data, std::int32_t type, std::int32_t n, std::int32_t iarr,
            std::int32_t from, std::int32_t unit, std::int32_t& ierr);
// RAFPDW with the sharing of RAFPSH.
void RAFPSW(const double* da, std::int32_t n, float* scratch, std::int32_t iarr, std::int32_t from,
            std::int32_t unit, std::int32_t& ierr);
// Puts n texts of equal length (that of the first) as n x length characters.
void RAFPCH(const std::string* ca, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr);

// Gets n texts of equal length (that of the first) from a character array
// that RAFPCH put.
void RAFGCH(std::string* ca, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr);
// Gets n items of array number iarr; n may lie anywhere from the written to
// the allocated count of the array.
void RAFGIN(std::int32_t* ia, std::int32_t n, std::int32_t iarr, std::int32_t unit,
            std::int32_t& ierr);
void RAFGRE(float* ra, std::int32_t n, std::int32_t iarr, std::int32_t unit, std::int32_t& ierr);
// Gets n single-precision reals and widens them in place to n doubles.
void RAFGRD(double* da, std::int32_t n, std::int32_t iarr, std::int32_t unit, std::int32_t& ierr);
void RAFGDP(double* da, std::int32_t n, std::int32_t iarr, std::int32_t unit, std::int32_t& ierr);

// The data type code, the allocated and the written count of array iarr
// (all 0 when the number is not allocated).
void RAFLEN(std::int32_t unit, std::int32_t iarr, std::int32_t& type, std::int32_t& allocated,
            std::int32_t& written, std::int32_t& ierr);

// Extends the directory to `maxarr` entries (nothing when it has as many
// already). The larger directory is written behind the used space and the
// key names it; the records of the old one count as freed, so that the next
// compaction takes them back.
void RAFEXT(std::int32_t unit, std::int32_t maxarr, std::int32_t& ierr);
// Raises the allocated count of array iarr to n items (nothing when it has
// as many already). Its data move behind the used space, the new items
// after them read 0, its written count stays; the records it leaves count
// as freed.
void RAFGRO(std::int32_t unit, std::int32_t iarr, std::int32_t n, std::int32_t& ierr);

// Deletes the arrays first..last (unallocated numbers are passed over).
void RAFDEL(std::int32_t unit, std::int32_t first, std::int32_t last, std::int32_t& ierr);
// Compacts the file when deletions have freed records.
void RAFSHR(std::int32_t unit, std::int32_t& ierr);

}  // namespace zanto
