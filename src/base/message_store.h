// Message store: the one routine through which a routine reports a line of
// text. The destination is a unit number, on which the line is written, or a
// message buffer that collects the messages for its owner.
//
// Message buffer: an int32_t array set up by its owner, passed by a pointer to
// word 1 (word numbers from 1):
//   word 1   marker -321 (any other value <= 0: no output at all)
//   word 2   capacity K in words; the buffer is used only when K > 100
//   word 3   status: 0 empty; the level of the stored content (positive for
//            non-error, negative for error messages); -103 after an overflow
//   word 4   start position of the text (11 once something is stored)
//   word 5   end position: one past the 0 word that ends the text
//   words 11..K  the text, one character code per word, lines separated by
//            code 10, ended by a 0 word.
// An empty buffer has status 0 and start and end 11; the array must hold at
// least K words.
//
// Level: negative = error, positive = information or warning. An error
// replaces earlier non-error content; once an error (or an overflow) is held,
// non-error messages are dropped. A level of 0 is neither and changes nothing.
//
// Mode: only the first character counts: "S"/"s" store, "F"/"f" flush
// (copy the collected text into `text`); any other character does nothing.
// Flush writes at most text.size() characters and never resizes `text`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

inline constexpr std::int32_t kMessageBufferMarker = -321;

// unit_or_buffer: word 1 is a unit number (>= 1: the text, without trailing
// blanks, is written there as one line whatever the mode) or the marker of a
// message buffer.
void MSGSTO(std::int32_t* unit_or_buffer, int level, std::string& text, std::string_view mode);
// The unit form for callers that hold a plain unit number: writes the text
// without trailing blanks when unit >= 1; nothing otherwise.
void MSGSTO(int unit, int level, std::string_view text, std::string_view mode);

// A second entry with the same contract as MSGSTO.
void MSGSTB(std::int32_t* unit_or_buffer, int level, std::string& text, std::string_view mode);
void MSGSTB(int unit, int level, std::string_view text, std::string_view mode);

// Sets n words to the blank code 32 (nothing for n <= 0).
void IBLANK(std::int32_t* array, int n);
// For k = 1..n: word k := the code (0..255) of character k of the text, unless
// that character is NUL. Characters past the end of the text are not read.
void CH2WRD(std::string_view text, std::int32_t* array, int n);
// Characters 1..n of the text := blanks, then character k := the low byte of
// word k; n is cut at text.size().
void WRD2CH(std::string& text, const std::int32_t* array, int n);

}  // namespace zanto
