// Common error and warning reporters: numbered message texts on the print
// file, and the "*** ERROR IN <routine> ***" line with which a routine opens
// its own report. None of them stops the run, counts or changes any state; they only
// write lines, and the caller decides what happens next.
//
// A positive message number is a warning, a negative one an error, 0 writes
// nothing; the text is chosen by the absolute value. A number that has no
// text is reported as an illegal warning/error number and the call returns
// normally.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// The common reporter of the analysis. ROUTINE names the routine that found
// the condition; TEXT is printed whole (trailing blanks included); LABEL 0
// means no label; LPU <= 0 prints nothing. For numbers 104 and 119 RVAL2 is
// a list of reals of which the first IVAL1 are printed (3 resp. 5 a line);
// for all other numbers only its first value is used.
void ZANERR(std::string_view routine, int number, int ival1, int ival2, double rval1,
            std::span<const double> rval2, std::string_view text, int label, int lpu);

// The same with a single second real.
inline void ZANERR(std::string_view routine, int number, int ival1, int ival2, double rval1,
                   double rval2, std::string_view text, int label, int lpu) {
  ZANERR(routine, number, ival1, ival2, rval1, std::span<const double>(&rval2, 1), text, label,
         lpu);
}

// The numbered reporter of the results-file layer. For numbers 46 and 150
// IVAL2 is a list of integers (the page size; the six recovery values); for
// 151 its first value is the load step; for the others only its first value
// is used. Errors end with the "Detected by routine" line and an empty line;
// warnings have no closing line.
void NPMERR(std::string_view routine, int number, int ival1, std::span<const std::int32_t> ival2,
            std::string_view text, int label, int lpu);

// The same with a single second integer.
inline void NPMERR(std::string_view routine, int number, int ival1, std::int32_t ival2,
                   std::string_view text, int label, int lpu) {
  NPMERR(routine, number, ival1, std::span<const std::int32_t>(&ival2, 1), text, label, lpu);
}

// Boxed notice of a fatal inconsistency found by a checking routine.
// Exactly the first 6, 6 and 40 characters of REPORTER, DETECTOR and MESSAGE
// are printed (shorter texts are blank-padded); a message whose first five
// characters are blank ends the notice after the detecting routine's line.
void ERRBOX(std::string_view reporter, std::string_view detector, std::string_view message,
            int lpu);

// The line that opens a routine's own error report:
//   <indent blanks><stars> ERROR IN <routine><gap blanks><closing stars>
// "*** ERROR IN MPRASS ***" with the default layout; a routine whose line
// has another layout ("  *** ERROR IN STOTXT ***", "**** ERROR IN NODTRA ****",
// "*** ERROR IN IDADD  ***") passes it. The routine's name (with the reason,
// in the second form) is blank-padded on the right to `width` characters,
// never cut. With `closing` 0 the line ends there: no gap, no stars.
// `empty_line_before` is for write_error_in: an empty line goes first.
struct ErrorInLayout {
  int indent = 0;
  int stars = 3;
  int width = 0;
  int gap = 1;
  int closing = 3;
  bool empty_line_before = false;
};

std::string error_in_line(std::string_view routine, const ErrorInLayout& layout = {});

// The same line naming what is wrong after the routine:
//   <indent blanks><stars> ERROR IN <routine>: <reason><gap blanks><closing stars>
std::string error_in_line(std::string_view routine, std::string_view reason,
                          const ErrorInLayout& layout = {});

// Writes the line on unit lpu (after an empty line when the layout says so).
// The unit is taken as unit_write_line takes it: a caller that writes only on
// a positive unit checks that itself.
void write_error_in(int lpu, std::string_view routine, const ErrorInLayout& layout = {});

// The report of a routine whose subsystem is not part of this build:
// "<routine> is not available in this build" through ZANERR as error -201 on
// unit lpu. The caller then fails with its own status.
void report_unavailable(std::string_view routine, int lpu);

}  // namespace zanto
