// Parameter words: many input records accept a word in place of a number at
// certain parameter positions (the values after the identifier, counted from
// 1). For each identifier slot and position the program keeps an ordered list
// of words, each with the integer it stands for; the input-record store turns
// every text item of a record into that integer through CPar2N, so the record
// processors only ever see numbers.
//
// A word is given upper- or lower-case and may be cut short as long as what
// is left begins exactly one word of the position's list; a text that begins
// two or more words is refused as ambiguous, even when it is one of them in
// full. A covered position with an empty list, a position beyond those an
// identifier covers, and every position of an identifier that covers none
// accept no words.
//
// The vocabulary is fixed data, held as a work-array store of its own (20000
// words, 23 array slots, names with implicit numbering, print unit 17, freed
// words not cleared) with three arrays:
//   MPMP    571 words: for slot i (1..570), the entry of MPMC2N of its first
//           covered position; MPMP(i+1) - MPMP(i) positions are covered
//   MPMC2N  577 words: for each covered position, the word of MC2N where its
//           list starts; MPMC2N(p+1) - MPMC2N(p) is three times the number of
//           words of the list (0: the position accepts no words)
//   MC2N   5421 words: triples (the word packed into two integers as names
//           are packed in a work-array store, then the number it stands for)
// The 573 covered positions take entries 1..573 of MPMC2N, entry 574 ends the
// last list (the entries after it are empty lists and are never reached); the
// words known so far fill the start of MC2N and the rest stays free for the
// words still to come.
// A covered position whose list holds no words yet accepts no words.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/units.h"

namespace zanto {

// One word of the vocabulary.
struct ParameterWord {
  std::int32_t slot;      // identifier slot
  std::int32_t position;  // parameter position, from 1
  std::string_view word;  // 1 to 8 characters, upper case
  std::int32_t number;    // the number the word stands for
};

// The number of parameter positions an identifier covers.
struct CoveredPositions {
  std::int32_t slot;
  std::int32_t count;
};

// Identifiers whose records accept words, and the words of all lists.
inline constexpr int kWordIdentifiers = 197;
inline constexpr int kParameterWordCount = 177;

// In slot order.
extern const std::array<CoveredPositions, kWordIdentifiers> kCoveredPositions;
// In slot order, then position order, then list order.
extern const std::array<ParameterWord, kParameterWordCount> kParameterWords;

// Layout of the parameter-word store.
inline constexpr std::int32_t kParameterWordStoreWords = 20000;
inline constexpr std::int32_t kParameterWordStoreSlots = 23;
inline constexpr std::int32_t kParameterWordStoreUnit = kUnitPrint;
inline constexpr std::int32_t kLengthMPMP = 571;
inline constexpr std::int32_t kLengthMPMC2N = 577;
inline constexpr std::int32_t kLengthMC2N = 5421;

// Word 1 of the parameter-word store, built from the tables above on the
// first call; it does not change afterwards. Find its arrays by name
// (DMSIFN with code 3 gives the start word of MPMP, MPMC2N and MC2N).
const std::int32_t* parameter_word_store();

// The number that the word pname stands for at parameter position ipos of
// records of identifier slot id. A word that cannot be found, or that is
// ambiguous, gives 0, prints its report on unit 6 and lowers ierr by 1.
std::int32_t CPar2N(int id, std::string_view pname, int ipos, int& ierr);

// Among the ntrip triples from list[0] (stopping early at an end-marker
// triple), the number of the one word that begins with key (an 8-character
// field). iflag: 0 found once, -1 not found, 1 ambiguous (the ambiguity
// report is printed on lunit). Returns 0 unless found once.
std::int32_t C2NMAT(const std::int32_t* list, int ntrip, std::string_view key, int lunit,
                    int& iflag);

// Lists the words and numbers of ntrip triples from list[0] on lunit.
void C2NLST(const std::int32_t* list, int ntrip, int lunit);

// Unpacks two packed words into a name (8 characters, blank-padded) and its
// number of characters; nch = -1 (and a blank name) for an illegal code.
void IDUNPK(std::int32_t w1, std::int32_t w2, std::string& name, int& nch);

// True when key without trailing blanks is not empty, is not longer than cand
// without trailing blanks, and equals the beginning of cand (case-sensitive).
bool ABBMAT(std::string_view key, std::string_view cand);

}  // namespace zanto
