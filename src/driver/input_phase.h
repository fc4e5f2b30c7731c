// The input phase of a run: the terminal dialogue that names the run's files,
// the reading of every input file into the input-record store, the control
// parameters taken from it, and the opening of the print file and the results
// database; for a restart, the search of the old print file for the step the
// run continues from.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/units.h"

namespace zanto {

// Entries of the file table (InputPhaseTables::file_names).
inline constexpr int kControlFile = 0;
inline constexpr int kStructureFile = 1;
inline constexpr int kAdditionalFile = 2;
inline constexpr int kPrintFile = 3;
inline constexpr int kResultsFile = 4;

// Units opened by the input phase besides those of UNITCM.
inline constexpr int kBifurcationFileUnit = 12;
inline constexpr int kPrintFileUnit = kUnitPrint;

// The input phase, run once at the start of every analysis.
//   nlines          out: number of input lines stored
//   uniext          file extension by unit number, uniext[unit - 1] (3 characters)
//   mstru           the named-parameter store MSTRU
//   icrpre          the named array ICRPRE (at least 255 words); receives the
//                   result prefix, one character code a word
//   release, version  texts shown by the banners (8 and 3 characters)
//   nocc, ifirst, ilast  per-slot tables of the input-record store
//   file_units, file_names  out: the file table (5 entries: control,
//                   structure, additional, print file, results database;
//                   names of 256 characters, unit 0 for a file not given)
//   heading_lines   the heading lines; the first three come from the HEAD
//                   record, the fourth receives the program name
//   irest1, irest2  out: the first and second restart value
//   text48          handed on to the control-parameter reader
//   rwa             the real view of the whole work array (position p is rwa[p - 1])
//   read_start      first real word of the input-record store
//   read_end        out: the store's next free word (also after a failure)
//   lpudmp          unit of the array-dump file
//   surfplot        the surface-plot list (20 reals), filled by the
//                   control-parameter reader
//   ierr            out: 0, or the failing step's status after the fatal
//                   message on the print unit
void INPUT(int& nlines, std::span<const std::string> uniext, std::int32_t* mstru,
           std::int32_t* icrpre, std::string_view release, std::string_view version,
           std::int32_t* nocc, std::int32_t* ifirst, std::int32_t* ilast,
           std::span<std::int32_t> file_units, std::span<std::string> heading_lines,
           std::span<std::string> file_names, int& irest1, int& irest2, std::string_view text48,
           std::span<double> rwa, int read_start, int& read_end, int lpudmp, double* surfplot,
           int& ierr);

// Opens the results database beside the print file: name's last four
// non-blank characters (its dot and extension) are replaced by "." and the
// 7-character extension field, and that file is opened on lun with RAFOLD
// when status is "OLD", else with RAFNEW (status "U", maxarr arrays). name
// returns the name opened, blank-padded to its field. ierr := 0, or 1 after
// the two "Error  opening  file" lines on lto.
void RAFOPN(std::string_view ext, std::string_view status, int maxarr, int lto, int lun,
            std::string& name, int& ierr);

// Reads the old print file, open on lpu, from its beginning and leaves it
// positioned after the line that follows the second header of restart step
// irest1 / (at least irest2); at the end of the file it stays there. Progress
// lines go to lto when it is positive, a read error is reported on |lto|.
// ierr := 0 always.
void STPSCH(std::string_view name, int irest1, int irest2, int lto, int lpu, int& ierr);

}  // namespace zanto
