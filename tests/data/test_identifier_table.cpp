/*
 * Checks the packing of names into 32-bit words and the tables built on it, where five header
 * words are followed by entries of 8 or 32 characters. Tables come from make_table, names go in
 * through IDADD or IDADD_32, and a new name gets the next free number, which the look-ups must
 * return again. A refused addition has to give 0, write exactly the text of error_block and leave
 * the words as they were. Text is read with printed() after each refusal, before the next call
 * adds its own message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "data/identifier_table.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// An identifier table as the parameter store makes it: the five header words
// followed by room for `capacity` entries of `width` / 4 words.
std::vector<std::int32_t> make_table(int capacity, int width, int case_flag, int unit = 0) {
  // Entry k starts at index 5 + (k - 1) * width / 4, counted from 0. With width 8, entry 2 lies in
  // t[7] and t[8]; with width 32 it fills t[13] to t[20].
  std::vector<std::int32_t> t(5 + capacity * (width / 4), 0);
  t[0] = capacity;
  t[1] = unit;
  t[2] = 0;
  t[3] = case_flag;
  t[4] = 0;
  return t;
}

class IdentifierTable : public TerminalTest {
 protected:
};

// Each line follows an empty line and is indented by two blanks; callers put two more in front of
// the detail. An empty detail, as for IDGTCH_32, leaves only the heading.
std::string error_block(std::string_view heading, std::string_view detail) {
  std::string s = "\n  " + std::string(heading) + "\n";
  if (!detail.empty()) s += "\n  " + std::string(detail) + "\n";
  return s;
}

// ---------------------------------------------------------------- packing

TEST_F(IdentifierTable, IdpackPacksTwoDigitsACharacter) {
  // Each character gives its code less 30 as two digits, and a short group is filled with 00 on
  // the right. For ABC the codes 65, 66, 67 become 35, 36, 37, hence 35363700; for ! and ~ they
  // become 03 and 96, hence 3960000 without the leading zero. The largest group, 96969696, fits in
  // 32 bits, and none can be confused with -1.
  struct Case {
    std::string text;
    int length;
    std::int32_t w1, w2;
  };
  const Case cases[] = {
      {"ABC", 3, 35363700, 0},
      {"ABCDEFGH", 8, 35363738, 39404142},
      {"ABCDE", 5, 35363738, 39000000},
      {"!~", 2, 3960000, 0},             // codes 33 and 126, the legal ends
      {"ABC", 0, 0, 0},
      {"A B", 3, -1, 0},                 // blank inside the name
      {"AB\x7f", 3, -1, 0},              // code 127
      {"ABCD\xe9", 5, 35363738, -1},     // code above 127 in the second word
      {"AB", 3, -1, 0},                  // past the text: a blank
  };
  for (const Case& c : cases) {
    // Start values that no case expects, so a word that IDPACK leaves unset would show up.
    std::int32_t w1 = 77, w2 = 88;
    IDPACK(c.text, c.length, w1, w2);
    EXPECT_EQ(w1, c.w1) << c.text;
    EXPECT_EQ(w2, c.w2) << c.text;
  }
  std::int32_t w1 = 77, w2 = 88;
  IDPACK("ABCDEFGHI", 9, w1, w2);  // longer than 8: nothing is set
  EXPECT_EQ(w1, 77);
  EXPECT_EQ(w2, 88);
}

TEST_F(IdentifierTable, Idpack32TrimsEachGroupOfFourOnItsOwn) {
  struct Case {
    std::string text;
    std::vector<std::int32_t> words;
  };
  // Groups are cut at fixed places, four characters each. ABC EFGH has its blank at the end of the
  // first group, where it is allowed; ABCDE FG has it inside the second, before other characters,
  // which gives -1. A wholly blank group gives 0 and does not end the name.
  const Case cases[] = {
      {"ABC EFGH", {35363700, 39404142, 0, 0, 0, 0, 0, 0}},
      {"ABCDE FG", {35363738, -1, 0, 0, 0, 0, 0, 0}},
      {"ABCD    EFGH", {35363738, 0, 39404142, 0, 0, 0, 0, 0}},
      {"", {0, 0, 0, 0, 0, 0, 0, 0}},
      {std::string(32, 'A'), std::vector<std::int32_t>(8, 35353535)},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> words(8, 99);
    IDPACK_32(c.text, words.data(), 8);
    EXPECT_EQ(words, c.words) << c.text;
  }
  std::int32_t words[3] = {99, 99, 99};
  IDPACK_32("ABCDEFGH", words, 1);  // only n words are touched
  EXPECT_EQ(words[0], 35363738);
  EXPECT_EQ(words[1], 99);
}

// ---------------------------------------------------------------- 8-character table

TEST_F(IdentifierTable, AddAndFindWithAndWithoutCaseFolding) {
  auto folded = make_table(10, 8, 1);
  int n = -1;
  IDADD(folded.data(), "ABC", n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(folded[5], 35363700);  // entry 1 in words 6 and 7
  EXPECT_EQ(folded[6], 0);
  IDADD(folded.data(), "abc     ", n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(folded[2], 1);  // the count is unchanged
  IDADD(folded.data(), " ABC", n);  // a leading blank is skipped
  EXPECT_EQ(n, 1);
  IDADD(folded.data(), "  defgh ", n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(folded[7], 38394041);
  EXPECT_EQ(folded[8], 42000000);
  EXPECT_EQ(IDXIST(folded.data(), "DEFGH"), 2);
  EXPECT_EQ(IDXIST(folded.data(), "Abc"), 1);
  EXPECT_EQ(IDXIST(folded.data(), "ABD"), 0);  // absent: 0 and no message
  EXPECT_EQ(folded[2], 2);

  auto exact = make_table(10, 8, 0);
  IDADD(exact.data(), "abc", n);
  EXPECT_EQ(n, 1);
  IDADD(exact.data(), "ABC", n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(IDXIST(exact.data(), "abc"), 1);
  EXPECT_EQ(IDXIST(exact.data(), "ABC"), 2);
  EXPECT_EQ(IDXIST(exact.data(), "Abc"), 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(IdentifierTable, RefusedNamesPrintAndLeaveTheTable) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"", ""},
      {"        ", ""},
      {" ABCDEFGH", " ABCDEFGH"},  // leading blanks count against the limit
      {"ABCDEFGHI  ", "ABCDEFGHI"},
      {"A B", "A B"},
      {"AB\x7f", "AB\x7f"},
      {"AB\xc3\xa9", "AB\xc3\xa9"},
  };
  auto table = make_table(4, 8, 1);
  int n = -1;
  IDADD(table.data(), "KEEP", n);
  const auto before = table;
  for (const Case& c : cases) {
    // Reset to -1 so that the expected 0 must come from IDADD itself.
    n = -1;
    IDADD(table.data(), c.name, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(printed(), error_block("*** ERROR IN IDADD  ***", "  Illegal Identifier : " + c.shown));
    // IDXIST returns 0 as it does for an absent name, but prints as well, and it uses one message
    // for all these names, even for A B with its length of 3.
    EXPECT_EQ(IDXIST(table.data(), c.name), 0);
    EXPECT_EQ(printed(), error_block("*** ERROR IN IDXIST  ***", "  Identifier length = 0 or > 8: " + c.shown));
    EXPECT_EQ(table, before);
  }
}

TEST_F(IdentifierTable, FullTableRefusesNewNamesOnly) {
  auto table = make_table(2, 8, 1);
  int n = 0;
  IDADD(table.data(), "A", n);
  IDADD(table.data(), "B", n);
  const auto before = table;
  n = -1;
  IDADD(table.data(), "C", n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(printed(), error_block("*** ERROR IN IDADD  ***", "  Number of IDS exceeds maximum of :      2"));
  EXPECT_EQ(table, before);
  // A known name is found before the room is checked, so a full table still gives its number.
  IDADD(table.data(), "b", n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(IDXIST(table.data(), "A"), 1);
  EXPECT_EQ(printed(), "");
}

TEST_F(IdentifierTable, MessagesGoToTheTablesUnit) {
  // Word 2 of 0 or less means the terminal unit 6.
  for (int unit : {0, -4, 6}) {
    auto table = make_table(2, 8, 1, unit);
    EXPECT_EQ(IDXIST(table.data(), ""), 0);
    EXPECT_EQ(printed(), error_block("*** ERROR IN IDXIST  ***", "  Identifier length = 0 or > 8: ")) << unit;
  }

  const std::string path =
      ::testing::TempDir() + "identifier_table_unit17_" + std::to_string(::getpid()) + ".txt";
  OpenSpec spec;
  spec.file = path;
  ASSERT_EQ(unit_open(17, spec), 0);
  auto table = make_table(2, 8, 1, 17);
  int n = 0;
  IDADD(table.data(), "A B", n);
  unit_close(17);
  ASSERT_EQ(unit_open(17, spec), 0);
  std::vector<std::string> lines;
  std::string line;
  while (unit_read_line(17, line) == 0) lines.push_back(line);
  unit_close(17, true);
  const std::vector<std::string> want = {"", "  *** ERROR IN IDADD  ***", "", "    Illegal Identifier : A B"};
  EXPECT_EQ(lines, want);
  EXPECT_EQ(printed(), "");
}

// ---------------------------------------------------------------- 32-character table

TEST_F(IdentifierTable, Table32AddFindAndNameBack) {
  auto table = make_table(5, 32, 1);
  int n = -1;
  IDADD_32(table.data(), "ABC EFGH", n);  // the blank ends the first group of four
  EXPECT_EQ(n, 1);
  // The groups are ABCD, four blanks and EFGH, so entry 2 holds a zero word between two filled
  // ones.
  IDADD_32(table.data(), "abcd    efgh", n);
  EXPECT_EQ(n, 2);
  const std::vector<std::int32_t> entry2(table.begin() + 13, table.begin() + 21);
  EXPECT_EQ(entry2, (std::vector<std::int32_t>{35363738, 0, 39404142, 0, 0, 0, 0, 0}));
  const std::string longest = "VERY_LONG_PARAMETER_NAME_OF_32CH";
  ASSERT_EQ(longest.size(), 32u);
  IDADD_32(table.data(), longest, n);
  EXPECT_EQ(n, 3);
  IDADD_32(table.data(), "abc efgh", n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(table[2], 3);

  // Leading blanks are dropped before the groups are cut; otherwise the first group would be two
  // blanks and AB.
  EXPECT_EQ(IDXIST_32(table.data(), "  ABCD    EFGH"), 2);
  EXPECT_EQ(IDXIST_32(table.data(), longest), 3);
  EXPECT_EQ(IDXIST_32(table.data(), "ABCD"), 0);

  // The name comes back up to the first group of four without a character;
  // the packed form keeps no blanks.
  EXPECT_EQ(IDGTCH_32(table.data(), 2), "ABCD" + std::string(28, ' '));
  EXPECT_EQ(IDGTCH_32(table.data(), 1), "ABCEFGH" + std::string(25, ' '));
  EXPECT_EQ(IDGTCH_32(table.data(), 3), longest);
  EXPECT_EQ(printed(), "");
}

TEST_F(IdentifierTable, Table32Refusals) {
  auto table = make_table(1, 32, 1);
  int n = -1;
  IDADD_32(table.data(), "FIRST", n);
  const auto before = table;
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"ABCDE FG", "ABCDE FG"},                   // blank before a non-blank in a group
      {" " + std::string(32, 'X'), " " + std::string(32, 'X')},
      {"   ", ""},
      {"A\tB", "A\tB"},
  };
  // The table is already full here, yet the message concerns the name: a bad name is refused
  // before the room is looked at.
  for (const Case& c : cases) {
    n = -1;
    IDADD_32(table.data(), c.name, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(printed(), error_block("*** ERROR IN IDADD_32  ***", "  Illegal Identifier : " + c.shown));
    EXPECT_EQ(IDXIST_32(table.data(), c.name), 0);
    EXPECT_EQ(printed(), error_block("*** ERROR IN IDXIST_32  ***", "  Illegal Identifier : " + c.shown));
  }
  IDADD_32(table.data(), "SECOND", n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(printed(), error_block("*** ERROR IN IDADD_32  ***", "  Number of IDS exceeds maximum of :      1"));
  EXPECT_EQ(table, before);
}

TEST_F(IdentifierTable, Idgtch32OutOfRangeOrEmptyEntry) {
  auto table = make_table(3, 32, 1);
  int n = 0;
  IDADD_32(table.data(), "ONE", n);
  const std::string blank(32, ' ');
  // Only entry 1 is in use, so 2 and 3 are refused although the table has room for them.
  for (int k : {0, -1, 2, 3}) {
    EXPECT_EQ(IDGTCH_32(table.data(), k), blank) << k;
    EXPECT_EQ(printed(), error_block("*** ERROR IN IDGTCH_32 ***", "")) << k;
  }
  table[2] = 2;  // an entry of zero words yields no character
  EXPECT_EQ(IDGTCH_32(table.data(), 2), blank);
  EXPECT_EQ(printed(), error_block("*** ERROR IN IDGTCH_32 ***", ""));
}

// ---------------------------------------------------------------- STRPOS

TEST_F(IdentifierTable, StrposFindsTheFixedSlot) {
  struct Case {
    std::string name;
    int slot;
  };
  // Names are compared on six characters, padded with blanks and with case kept: NNP followed by
  // blanks and an X loses the X and matches, while nnp and the shortened MXSTR do not. A blank
  // name finds 106, the lowest of the blank slots listed below.
  const Case cases[] = {
      {"MXSTRU", 110}, {"NNP", 1},     {"nnp", 0},       {"NNP   ", 1}, {"NNP   X", 1},
      {"NAMD", 132},   {"IWINDW", 105}, {"INPUFO", 116}, {"", 106},     {"      ", 106},
      {"DENTSW", 10},  {"NEL70", 129},  {"MXSTR", 0},    {"XYZ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(STRPOS(c.name), c.slot) << c.name;
  ASSERT_EQ(STRNAM.size(), 200u);
  for (int k : {106, 109, 113, 115, 133, 200}) EXPECT_EQ(STRNAM[k - 1], "      ") << k;
  EXPECT_EQ(STRNAM[90], "ITMAX ");
}

// Look-ups follow the table itself: a copy of the table at another place
// finds the same numbers, and a table emptied and filled again in another
// order finds the new numbers, not those it held before.
TEST_F(IdentifierTable, LookupsFollowTheTableWhenItIsCopiedOrRefilled) {
  for (const int width : {8, 32}) {
    SCOPED_TRACE(width);
    const auto add = [width](std::vector<std::int32_t>& t, const std::string& name) {
      int n = 0;
      if (width == 8) IDADD(t.data(), name, n);
      else IDADD_32(t.data(), name, n);
      return n;
    };
    const auto find = [width](const std::vector<std::int32_t>& t, const std::string& name) {
      return width == 8 ? IDXIST(t.data(), name) : IDXIST_32(t.data(), name);
    };
    std::vector<std::int32_t> table = make_table(200, width, 1);
    std::vector<std::string> names;
    for (int k = 0; k < 150; ++k) names.push_back("P" + std::to_string(k));
    for (int k = 0; k < 150; ++k) EXPECT_EQ(add(table, names[k]), k + 1);
    for (int k = 149; k >= 0; --k) EXPECT_EQ(find(table, names[k]), k + 1);
    EXPECT_EQ(find(table, "p17"), 18);  // the table folds names
    EXPECT_EQ(find(table, "P150"), 0);

    const std::vector<std::int32_t> copy = table;
    for (int k = 0; k < 150; ++k) EXPECT_EQ(find(copy, names[k]), k + 1);

    // Emptied (count 0) and filled in reverse order.
    table[2] = 0;
    // P3 still has its words in the body of the table, as entry 4, but the count of 0 puts them
    // out of reach.
    EXPECT_EQ(find(table, "P3"), 0);
    for (int k = 149; k >= 0; --k) add(table, names[k]);
    // P149 went in first and is now entry 1, P0 went in last and is entry 150, hence 150 - k. The
    // table kept its address, so numbers remembered by address alone would still be k + 1, which
    // differs from 150 - k for every k.
    for (int k = 0; k < 150; ++k) EXPECT_EQ(find(table, names[k]), 150 - k);
  }
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
