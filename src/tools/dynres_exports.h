// Exports of the "dynres" tool: all series of the opened ".dyn" file at once,
// as a KVELDORAN time-series file with a contents listing (format 1), as one
// plot file per series (format 2) or as a Vandrix value and key file pair
// (format 3).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Rows a Vandrix export can hold.
inline constexpr int kVandrixMaxRows = 100000;

// The exports of formats 1, 2 and 3: nser series of nstep rows in allts (the
// times in column 0), headings of ncol codes in icdynr, files named after
// prefix; lun the main file, lpu the message unit. ierr := -1 on failure.
void DynRes22(int nser, int nstep, const float* allts, std::int32_t* icdynr, int ncol,
              std::string_view prefix, int lun, int lpu, int& ierr);
void DynRes23(int nser, int nstep, const float* allts, std::int32_t* icdynr, int ncol,
              std::string_view prefix, int lun, int lpu, int& ierr);
void DynRes24(int nser, int nstep, const float* allts, std::int32_t* icdynr, int ncol,
              std::string_view prefix, int lun, int lpu, int& ierr);

// Heading text of one series: reduces the blank runs of the slot in place and
// returns its first ncol characters in text (256 characters). A heading that
// cannot be turned into text lowers ierr by one.
void Dynres22b(std::int32_t* slot, int ncol, std::string& text, int lpu, int& ierr);

// The ten-word KVELDORAN series header of one series: the first 40 characters
// of its heading, four to a word in storage order; nhead := 10.
void DynRes22a(std::int32_t* slot, std::int32_t* head, int ncol, int& nhead, int lpu, int& ierr);

// The plot name of a heading: every blank between its first and last
// non-blank character becomes "_" (leading blanks stay).
std::string dynres_plot_name(std::string_view heading);

}  // namespace zanto
