// Names of auxiliary data files given in the model's own input files
// ("FILENAME <key> <file name>" lines of the files whose names end in
// "fem"), the completion of a name that begins with an environment-variable
// reference, and the line-scanning services these readers share.
//
// Messages go to `msg`: a unit number or a message buffer (MSGSTO), stored
// at error level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Characters of a file name (and of each of the three names of a name list).
inline constexpr int kAuxFileNameLength = 256;
// Tokens one NUMLIN split holds.
inline constexpr int kLineTokenCapacity = 100;

// Token classes of TOKTYP.
inline constexpr int kTokenInteger = 1;
inline constexpr int kTokenReal = 2;
inline constexpr int kTokenText = 3;

// names: three names of 256 character codes each (a name of no character is
// blank). Searches the names that end in "fem" (case-sensitive), in order,
// each opened on `unit`, for a FILENAME line whose second token begins (4
// characters, upper case) like `key` and whose third token is a text; that
// token becomes `filename` (256 characters, blank-padded; blank when no file
// answers, which is no error). A blank key searches nothing. The unit is
// closed on return. A file that cannot be opened or read: "*** ERROR IN
// INP_0200 ***", ierr -1.
void INP_0200(const std::int32_t* names, int unit, std::string_view key, std::string& filename,
              std::int32_t* msg, int& ierr);

// nameout (256 characters) := namein, or, for a name "$(VAR)/path" (the
// path beginning with "/" or "\"), the value of VAR followed by the path. A
// blank name, a "$" without a following separator, a reference that is not
// of the form $(VAR), or a variable that is unset or blank: "*** ERROR IN
// INP_0221 ***", ierr -1. A "$" elsewhere than first: that line, "Illegal
// File Name        : " and the name, ierr lowered by 1.
void INP_0221(std::string_view namein, std::string& nameout, std::int32_t* msg, int& ierr);

// Blanks the first `length` characters of the line from its first apostrophe
// or exclamation mark on.
void TRMLIN(std::string& line, int length);

// word := the first blank-delimited word of the first `line_length`
// characters of the line, cut or blank-padded to word_length.
void WRDLIN(std::string& word, int word_length, std::string_view line, int line_length);

// Splits the first `line_length` characters of the line at blanks. Numbers
// (classes 1 and 2) go to numbers[k], texts (class 3, cut or padded to
// text_length) to texts[k], their class to classes[k], k = 0, 1, ... in
// token order; count := the number of tokens. The arrays hold 100 tokens: a
// line of more gives count -1 (what was split stays). ierr is not changed.
void NUMLIN(int& count, int* classes, double* numbers, std::string* texts, int text_length,
            std::string_view line, int line_length, int& ierr);

// cls := 1 for a token of digits only, 2 for another number, 3 for text;
// value := the number (0 for text). A token without any digit, a lone point,
// an exponent letter without digits after it, or a sign other than first or
// right after the exponent letter, is text.
void TOKTYP(std::string_view token, int& cls, double& value);

// Replaces every TAB among the first `used` characters of the line by a
// blank; used := the length of the first line_length characters without
// trailing blanks.
void TAB2BL(std::string& line, int line_length, int& used);

}  // namespace zanto
