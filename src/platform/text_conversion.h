// Text, number and date conversion: small shared routines that turn numbers
// into text and back, change the case of texts and give the current date and
// time in the forms used by banners, printed tables and file names.
//
// Texts. A receiving text is a fixed-length field: its current size() is the
// field length, which the caller sets before the call. Results are
// blank-filled to that length and cut at its end; the size never changes.
// Input texts are std::string_view and are read over their whole length.
//
// Character codes kept in integer arrays hold one character per int32_t word,
// the code in the low byte; a word of 0 ends a text.
//
// Failures (INT2CH, CHARIN, CHARIU only) are written on unit `lpu` and
// reported through `ierr` as each routine states; success leaves `ierr` as it
// was.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// text := blanks, then character i := code icodes[i-1] for i = 1..min(nch,
// text.size()), stopping at the first code 0. nch <= 0 prints the
// illegal-length message and decreases ierr by 1.
void INT2CH(std::string& text, const std::int32_t* icodes, int nch, int lpu, int& ierr);

// Date text of the current clock at the precision `level`:
//   1 " Date : yyyy", 2 adds "-mm", 3 "-dd", 4 " hh", 5 ":mm",
//   6 (and every level other than 1..6 and 10) ":ss";
//   10 "yy-mm-dd   hh:mm:ss" with yy = year - 2000 in two columns.
// The text is blanked and receives the date text cut at its length.
void DATTXT(std::string& text, int level);

// text := the non-blank part of templ followed at once by ival written with
// ndig digits (leading zeros), then blanks. A negative ival, ndig > 9, or an
// ival with more than ndig digits (ndig 2..9) prints the error and sets
// ierr = -1, leaving text unchanged. ndig = 1 is not checked (a larger number
// gives the overflow mark "*"); ndig < 1 writes no digits.
void CHARIN(std::string& text, std::string_view templ, int ival, int ndig, int lpu, int& ierr);

// As CHARIN with as many digits as ival has (no leading zeros). A negative or
// 10-digit ival prints the error and sets ierr = -1, leaving text unchanged.
void CHARIU(std::string& text, std::string_view templ, int ival, int lpu, int& ierr);

// In place: the letters a-z become A-Z; every other character is unchanged.
void UPCASE(std::string& text);

// Position (1-based) of the first character that is not a blank; 0 when the
// text is empty or all blanks.
int IFNBLK(std::string_view text);

// -1 (true) when ch is not one of the digits 0..9, 0 (false) when it is.
int NOTDIG(char ch);
// True when ch is one of the digits 0..9.
bool ISDIGT(char ch);

// The current local date and time (four-digit year); all six are set to 0
// before the clock is read.
void DATIME(int& year, int& month, int& day, int& hour, int& minute, int& second);

// The date as eight 4-character items, each one character followed by three
// blanks: tens and units of year mod 100, "-", tens and units of the month,
// "-", tens and units of the day. Every item is set to exactly 4 characters.
void DATSTR(std::span<std::string, 8> items);

// The time of day as eight 4-character items: tens and units of the hour, ":",
// of the minute, ":", of the second.
void TIMSTR(std::span<std::string, 8> items);

// For i = 1..6: d(i) = (a(i+6) - a(i)) * 0.5 and s(i) = (b(i) + b(i+6)) * 0.5,
// the half difference of the two end vectors of a and the mean of those of b.
// a and b hold 12 values, d and s receive 6.
void HALFDM(const double* a, const double* b, double* d, double* s);

}  // namespace zanto
