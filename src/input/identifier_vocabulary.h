// Identifier vocabulary: every input record begins with an identifier, an
// upper-case keyword of at most eight characters. The vocabulary numbers all
// of them; the number (the identifier slot) is the keyword's internal code
// everywhere else. The input-record store files records under their slot, and
// every reader asks for records by keyword through GTIDEN (text to slot) and
// GTCHID (slot to text). Slot numbers are stored in files: a keyword keeps its
// slot for good.
//
// An identifier text is a field of 8 characters, upper case, padded on the
// right with blanks. Lookups compare all 8 characters byte for byte, with no
// case folding and no trimming; a text passed shorter than 8 characters is
// padded with blanks, a longer one is cut after 8.
//
// Table contents: slots 1..570; 561 slots hold a name. Slots 49, 58 and
// 565..570 are eight blanks; slot 160 is eight zero bytes, which no typed text
// can match. MOVBYU stands twice (slots 224 and 255); a lookup yields 224.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Number of identifier slots.
inline constexpr int kIdentifierSlots = 570;
// Number of entries of the ignore list.
inline constexpr int kIgnoreListEntries = 40;

// The vocabulary: slot k is kIdentifierTable[k - 1], exactly 8 characters.
extern const std::array<std::string_view, kIdentifierSlots> kIdentifierTable;

// Names of the structural interface file's header and text blocks that the
// input passes over without a message (entries 1..15; 16..40 are blank).
// Consulted only for texts that are not in kIdentifierTable.
extern const std::array<std::string_view, kIgnoreListEntries> kIgnoreList;

// The slot of an identifier. Both outputs are set to 0 first.
//   known identifier:            slot 1..570, iflag 0 (the lowest slot wins)
//   name on the ignore list:     slot 0, iflag 0, nothing printed
//   any other text:              slot 0, iflag -1; when lpu > 0 the error
//                                lines are printed on lpu (callers that report
//                                unknown identifiers in their own words pass
//                                lpu negated)
void GTIDEN(std::string_view ident, int& slot, int lpu, int& iflag);

// The 8-character text of a slot; text is always 8 characters on return.
// slot <= 0 gives blanks without a message; a slot above 570 gives blanks,
// prints the error lines on lpu and lowers ierr by 1.
void GTCHID(int slot, std::string& text, int lpu, int& ierr);

}  // namespace zanto
