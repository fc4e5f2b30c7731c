// Identifier table: turns short names into small consecutive numbers, the
// index of every named-parameter store. A name is packed into integers (two
// words for names of up to 8 characters, eight for up to 32) so that a lookup
// compares integers, never texts.
//
// The table lives in an int32_t array supplied by its owner (the parameter
// store); `table` points to word 1:
//   word 1  capacity (largest number of identifiers)
//   word 2  print unit for the table's messages (<= 0 means unit 6)
//   word 3  count of identifiers defined so far
//   word 4  case flag: 1 = names are upper-cased before packing
//   word 5  auto-add flag (read by the parameter store only)
//   word 6  on: the entries, 2 words each (8-character table) or 8 words
//           each (32-character table), identifier 1 first.
// The owner writes the header; these routines change only the count and the
// entries. Numbers are given in order of addition and never reused.
//
// Packed form: each character of code 33..126 becomes the number code - 30;
// four characters make one word d1*1000000 + d2*10000 + d3*100 + d4 (a
// missing character counts 0). A word of -1 marks an illegal character.
//
// Texts: names are std::string_view read over their whole length (a
// fixed-length field, trailing blanks allowed).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Adds a name of up to 8 characters to an 8-character table, or finds it.
// number: its identifier number, 0 when nothing was added or found (the
// refusal or capacity message is printed on the table's unit).
void IDADD(std::int32_t* table, std::string_view name, int& number);
// The number of a name in an 8-character table, 0 when it is not there.
int IDXIST(const std::int32_t* table, std::string_view name);

// The same for a 32-character table and names of up to 32 characters.
void IDADD_32(std::int32_t* table, std::string_view name, int& number);
int IDXIST_32(const std::int32_t* table, std::string_view name);

// The name of identifier `number` of a 32-character table, blank-padded to 32
// characters; blanks (and the error message) when there is no such entry.
std::string IDGTCH_32(const std::int32_t* table, int number);

// Packs text(1:length), length at most 8, into two words (characters 1-4 and
// 5-8). length > 8 leaves both words untouched. An illegal character sets the
// word it falls in to -1. Positions beyond the end of `text` count as blanks.
void IDPACK(std::string_view text, int length, std::int32_t& word1, std::int32_t& word2);

// Packs a text into n words, four characters a word; each group of four is
// trimmed of trailing blanks on its own (a blank group packs to 0).
void IDPACK_32(std::string_view text, std::int32_t* words, int n);

// The fixed table of 200 parameter names, 6 characters each, blank-padded;
// slot k is STRNAM[k - 1].
extern const std::array<std::string_view, 200> STRNAM;

// The slot (1..200) of a name in STRNAM, compared over 6 characters (cut or
// blank-padded) without case folding; 0 when absent.
int STRPOS(std::string_view name);

}  // namespace zanto
