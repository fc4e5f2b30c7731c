// Structure storage at the start of an analysis: the run's texts packed into
// ICTEXT, the names of the global result quantities in ICGRES, and the
// structure and control data stored on the results file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// Packs the run's texts into the named array ICTEXT: slots of word-1 words,
// word-2 of them; slot 1 is the header, whose words 3 to 7 receive the slot
// after which each group begins (headings, file names, version, release
// date) and the last slot used. Each text is stored without trailing blanks,
// one character code a word, the rest of its slot zero.
//   ictext         ICTEXT (words 1 and 2 set by the caller)
//   nhead, nfile   number of heading lines (3) and of file names (5)
//   heading_lines  heading lines of 72 characters (at least nhead)
//   file_names     file names of 256 characters (at least nfile)
//   version        version text (3 characters); release  release date text (8)
//   ierr           out: 0; -1 when a text does not fit (its slot lies beyond
//                  the slot count, or the text is longer than a slot)
void STOTXT(std::int32_t* ictext, int nhead, int nfile, std::span<const std::string> heading_lines,
            std::span<const std::string> file_names, std::string_view version,
            std::string_view release, int lpu, int& ierr);

// Defines the names of the global result quantities in ICGRES (40-word slots,
// one character code a word): names 1 to 20 always, then the buoyancy group
// (iCOBflag 1) and the ice (iICEflag 1) or else dent (iBIMflag 1) group;
// the other slots are zero.
//   icgres     ICGRES, 40 * mxglpr words
//   mxglpr     number of global result quantities (at most 37; fewer keep
//              only the first names)
//   icobflag, iiceflag, ibimflag   the switches iCOBflag, iICEflag, iBIMflag
//   ierr       out: lowered by one on failure
void STGRES(std::int32_t* icgres, int mxglpr, int icobflag, int iiceflag, int ibimflag, int lpu,
            int& ierr);

// Stores the structure at the start of the analysis: mirrors the model
// sizes and limits into MSTRU, writes history row IRUNNO + 1, appends the
// current load set to the load-set tables, writes the three text
// arrays, stores the structure (a new run only) and control classes on the
// results file and removes the member offsets of bearing springs in memory.
//   heading_lines, file_names, history_lines   the main routine's texts;
//                  the history row is written into history_lines
//   nhead, nfile, nhist   their counts (3, 5, 128)
//   run_text       the 48-character text
//   ierr           out: 0, or -48 after a reported failure
void STOSTR(std::int32_t* iwa, double* rwa, std::span<const std::string> heading_lines,
            std::span<const std::string> file_names, std::span<std::string> history_lines,
            int nhead, int nfile, int nhist, std::string_view run_text, int& ierr);

// The history row of a run: run counter (2 columns), date "yy-mm-dd" and
// time "hh:mm" of the clock, elapsed time "hhh:mm:ss" of runtim seconds and
// the 48-character run text, blank-padded to 76 characters.
std::string history_row(int irunno, double runtim, std::string_view run_text);

// Appends the current load set (NLOADS loads) to the load-set
// tables from their first empty row on: MLSPEC row (IRUNNO, MLOADI(1..2, i),
// 0, 0), TLSPEC row (MLOADR(1..4, i), 0.0); words beyond the fifth stay. A
// row is empty when MLSPEC words 1-3 and TLSPEC words 1-4 are all 0. Rows of
// MXLDPR words, MXLSPC of them; a set that would run past the last row is
// refused with ierr = -1 and nothing written.
void LSPADD(const std::int32_t* mloadi, const double* mloadr, std::int32_t* mlspec,
            double* tlspec, int& ierr);

// Writes the heading lines, file names and history lines as character arrays
// 3, 4 and 5 of the results file (each text blank-padded or cut to 72, 256
// and 76 characters). A failure: NPMERR 48 and ierr = -48.
void PUTFIX(std::int32_t* iwa, double* rwa, std::span<const std::string> heading_lines,
            std::span<const std::string> file_names, std::span<const std::string> history_lines,
            int nhead, int nfile, int nhist, int lunraf, int lpu, int& ierr);

// The reserved array number of an item code of the results file.
int RESTYP(int code);

// Clears the eccentricity references of the first two connectivity positions
// of every two-node bearing spring (type 495) that has an offset, writing
// " Member Offset Included in BEAM3D ..." on the terminal for each.
void ZROFFS(int nel, const std::int32_t* melmod, const std::int32_t* mpmnpc,
            std::int32_t* melecc, const std::int32_t* meltyp, int lpu, int& ierr);

}  // namespace zanto
