// Banners: the printed identity of a run (program name, kind of analysis,
// version and release, credit line) in three forms for the terminal and the
// printed output, and a one-line motto chosen by the clock.
#pragma once

#include <string_view>

namespace zanto {

// Writes one banner form on LUNIT:
//   0  the start banner (program name, kind of analysis, version, credit);
//   1  the logo between empty lines;
//   2  the logo with the version, the credit and the start time.
// Any other mode writes nothing. Every call takes the current date and time
// as the start time. RELEASE is an 8-character and VERSION a 3-character
// field (cut or blank-padded to them).
void BANNER(int mode, int lunit, std::string_view release, std::string_view version);

// Writes one motto line, chosen by the seconds of the clock, on LUNIT as an
// overprint line, and sets IFLAG to 0.
void MOTTO(int lunit, int& iflag);

}  // namespace zanto
