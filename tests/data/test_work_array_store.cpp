// Work-array store: layout, names, allocation, sliding on shrink and release,
// size updates and the exact texts of its messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/work_array_store.h"
#include "platform/units.h"

namespace zanto {
namespace {

using Lines = std::vector<std::string>;

// Exercises a store that hands out arrays from one block of 32-bit words and keeps its own tables
// at the start of that block. The tests open the block, enable names where needed, define arrays,
// allocate them and shrink or release them, checking start words, contents and message texts on
// the way. The fixture owns the block and ties unit 71 to a temporary file. Data arrays are
// numbered from 11, and words and positions count from 1. An error lowers a status kept in the
// block by one, and its message appears only if a print unit is set.
std::string temp_path(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + tag;
  // Names of parameterised gtest tests contain slashes, which would otherwise be taken as
  // directories in the path.
  for (char& c : name)
    if (c == '/') c = '_';
  return (std::filesystem::temp_directory_path() /
          ("zanto_was_" + std::to_string(::getpid()) + "_" + name + ".txt"))
      .string();
}

Lines read_lines(const std::string& path) {
  Lines lines;
  std::ifstream in(path);
  // A file that cannot be opened gives an empty list, the same as an empty file, so a missing file
  // shows up only through the comparison with the expected lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::string kErrorHead = " *** ERROR return from a  H O B  library routine";
const std::string kWarnHead = " *** WARNING from a  H O B  library routine";

// The argument is the label already right-aligned in six characters, such as "     5" or "   -12";
// nothing is padded here.
std::string label_line(const std::string& six) {
  return "     Detected by a DMS-routine called with label" + six;
}

// A store in a vector of words whose messages go to a unit on a temporary
// file; take() returns the lines printed since the last call.
class WorkArrayStore : public ::testing::Test {
 protected:
  // The triggers of the message tests reopen their stores with the literal 71, so that number and
  // this constant must stay equal.
  static constexpr int kUnit = 71;

  void SetUp() override {
    path_ = temp_path("print");
    std::filesystem::remove(path_);
    ASSERT_EQ(unit_open(kUnit, OpenSpec{path_, OpenStatus::New}), 0);
  }
  void TearDown() override { unit_close(kUnit, true); }

  // Opens a store of n words for nla slots; the words start out as `fill`.
  void open(std::int32_t n, std::int32_t nla, std::int32_t x = 0, std::int32_t fill = 0) {
    // Each call starts from a fresh block, so a test may open several stores in turn. The
    // assignment can move the words, so a pointer taken from w() before it must not be used
    // afterwards.
    iwa.assign(static_cast<std::size_t>(n), fill);
    std::int32_t ierr = 0;
    DMSOPN_32(iwa.data(), n, nla, x, kUnit, ierr);
    // A failing ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_EQ(ierr, 0);
  }
  // Opens a store with names enabled.
  void open_named(std::int32_t n, std::int32_t nla, std::int32_t impl, std::int32_t fold = 0) {
    open(n, nla);
    // The second argument selects implicit numbering, the third case folding, and the last is the
    // label shown in messages. Names need a store that is already open, because their block is
    // taken from its first free words.
    DMSANN(iwa.data(), impl, fold, 1);
    ASSERT_EQ(DMSERR(iwa.data()), 0);
  }

  // The file keeps growing during a test, and seen_ counts the lines already handed out. The bound
  // by the file's length keeps the start iterator in range if the file is shorter than that count.
  Lines take() {
    unit_flush(kUnit);
    Lines all = read_lines(path_);
    Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())), all.end());
    seen_ = all.size();
    return fresh;
  }

  // Turns a word number counted from 1 into a vector index. There is no range check, so k must lie
  // between 1 and the size given to open().
  std::int32_t& word(std::int64_t k) { return iwa[static_cast<std::size_t>(k - 1)]; }
  std::int32_t* w() { return iwa.data(); }

  std::vector<std::int32_t> iwa;

 private:
  std::string path_;
  std::size_t seen_ = 0;
};

// ---- Packed names ---------------------------------------------------------

TEST_F(WorkArrayStore, NamesPackTwoDigitsPerCharacterAndUnpackBack) {
  open_named(200, 20, 0);
  struct Case {
    std::string name;
    std::int32_t p1, p2;
  };
  // Each character becomes its code less 30 in two digits, four characters to an integer. "ABCD"
  // has codes 65 to 68 and packs to 35 36 37 38; "!" has code 33 and gives 03, hence 3000000.
  // Unused places stay 00, as in the second half of "NUMRAF", 35 40 00 00.
  const std::vector<Case> cases = {
      {"ABCD", 35363738, 0}, {"NUMRAF", 48554752, 35400000},
      {"A", 35000000, 0},    {"~~~~~~~~", 96969696, 96969696},  // the largest packed integer
      {"!", 3000000, 0},                                        // the lowest code, 33
      {"x1_Y", 90196559, 0},                                    // lower case kept without folding
  };
  for (const Case& c : cases) {
    std::int32_t p1 = -1, p2 = -1, ierr = 0;
    DMSPAK(w(), c.name, p1, p2, 1, ierr);
    EXPECT_EQ(ierr, 0) << c.name;
    EXPECT_EQ(p1, c.p1) << c.name;
    EXPECT_EQ(p2, c.p2) << c.name;
    std::string back;
    std::int32_t nchar = -1;
    DMSUNP(w(), p1, p2, back, nchar, 1, ierr);
    EXPECT_EQ(ierr, 0) << c.name;
    // Unpacking pads with blanks to eight characters, while nchar counts only the characters of
    // the name.
    EXPECT_EQ(back, c.name + std::string(8 - c.name.size(), ' '));
    EXPECT_EQ(nchar, static_cast<std::int32_t>(c.name.size()));
  }
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(DMSERR(w()), 0);
}

TEST_F(WorkArrayStore, NameLengthAndCharacters) {
  open_named(300, 20, 1);
  DMSDFN(w(), "ABCDEFGH", 0, 1, 1, 3);  // 8 characters: accepted
  EXPECT_EQ(DMSNUM(w(), "ABCDEFGH", 3), 11);
  EXPECT_EQ(DMSERR(w()), 0);
  take();

  struct Case {
    std::string name;
    std::int32_t code;
  };
  // Nine characters are one too many, and a blank, a tab or an empty name counts as an illegal
  // character.
  const std::vector<Case> bad = {{"ABCDEFGHI", 11}, {"AB CD", 12}, {"", 12}, {"A\tB", 12}};
  for (const Case& c : bad) {
    const std::int32_t before = DMSERR(w());
    DMSDFN(w(), c.name, 0, 1, 1, 3);
    EXPECT_EQ(DMSERR(w()), before - 1) << c.name;
    const Lines out = take();
    // One message takes seven lines: three blank ones, the heading, the text, the label and the
    // array name. The text is therefore at index 4.
    ASSERT_EQ(out.size(), 7u);
    EXPECT_EQ(out[4], c.code == 11 ? "     Array name  " + c.name + "  is too long"
                                   : "     Illegal character encountered in array name  " + c.name);
    EXPECT_EQ(out.back(), "     Occured for array  " + c.name);
    // Looking up the illegal name is an error as well and prints its own message, which the next
    // line discards so that the following case starts with no pending output.
    EXPECT_EQ(DMSNUM(w(), c.name, 3), 0);
    take();
  }
  EXPECT_EQ(DMSINF(w(), 9), 11);  // nothing else was defined
}

TEST_F(WorkArrayStore, CaseFolding) {
  // With folding on, the name is stored in upper case, so any spelling finds it and the name read
  // back is "COORD", padded to eight.
  open_named(300, 20, 1, 1);
  DMSDFN(w(), "coord", 0, 1, 1, 1);
  EXPECT_EQ(DMSNUM(w(), "COORD", 1), 11);
  EXPECT_EQ(DMSNUM(w(), "Coord", 1), 11);
  std::string name;
  std::int32_t nchar = 0;
  DMSNAM(w(), 11, 1, name, nchar);
  EXPECT_EQ(name, "COORD   ");
  EXPECT_EQ(nchar, 5);

  // The switch affects later calls only. The stored upper-case name stays as it is, so "coord" is
  // now unknown until it is defined as array 12.
  DMSSET(w(), 0, 5);  // folding off: lower and upper case are two names
  EXPECT_EQ(DMSINF(w(), 8), 0);
  EXPECT_EQ(DMSNUM(w(), "coord", 1), 0);
  DMSDFN(w(), "coord", 0, 1, 1, 1);
  EXPECT_EQ(DMSNUM(w(), "coord", 1), 12);
  EXPECT_EQ(DMSNUM(w(), "COORD", 1), 11);
  EXPECT_EQ(DMSERR(w()), 0);
}

// ---- Opening --------------------------------------------------------------

TEST_F(WorkArrayStore, OpeningRefusesIllegalParameters) {
  struct Case {
    std::int32_t nwiwa, nla, x;
    bool opens;
  };
  // At least 11 slots are needed, and room for the tables plus one data word: 3 x 11 + 1 = 34
  // words, or 5 x 11 + 1 = 56 with the two extra tables. The sign of the slot count does not
  // matter for this, except that INT_MIN has no positive counterpart in 32 bits.
  const std::vector<Case> cases = {
      {100, 10, 0, false},
      {100, -10, 0, false},
      {33, 11, 0, false},
      {34, 11, 0, true},
      {34, -11, 0, true},
      {55, 11, 1, false},
      {56, 11, 1, true},
      {0, 11, 0, false},
      {-5, 11, 0, false},
      {100, INT_MIN, 0, false},
      {INT_MAX, INT_MIN, 0, false},
      {100, 0, 0, false},
  };
  for (const Case& c : cases) {
    const std::size_t n = static_cast<std::size_t>(std::max(c.nwiwa, 1));
    // The vector is capped at 100 words even where the stated size is INT_MAX, so such a call must
    // be refused before it touches the block. The lower bound of 1 above covers the sizes 0 and
    // -5.
    iwa.assign(std::min<std::size_t>(n, 100), 77);
    const std::vector<std::int32_t> before = iwa;
    // Starting from 5 shows that a successful opening leaves ierr alone and that a refused one
    // subtracts 1 instead of setting a fixed value.
    std::int32_t ierr = 5;
    DMSOPN_32(w(), c.nwiwa, c.nla, c.x, kUnit, ierr);
    const Lines out = take();
    if (c.opens) {
      EXPECT_EQ(ierr, 5) << c.nwiwa << " " << c.nla;
      EXPECT_TRUE(out.empty());
      continue;
    }
    EXPECT_EQ(ierr, 4) << c.nwiwa << " " << c.nla;
    EXPECT_EQ(iwa, before) << "a refused opening leaves the block alone";
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], "");
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2], "");
    EXPECT_EQ(out[3], " *** ERROR RETURN - H O B LIBRARY ROUTINE DMSOPN_32 **");
  }
  // The exact detail line, NWIWA = 3M for M = 10 and 11.
  iwa.assign(40, 0);
  std::int32_t ierr = 0;
  DMSOPN_32(w(), 30, 10, 0, kUnit, ierr);
  DMSOPN_32(w(), 33, -11, 0, kUnit, ierr);
  DMSOPN_32(w(), 33, -11, 0, 0, ierr);  // no print unit: counted, not printed
  // All three refusals count, though the last prints nothing, so ierr is -3 while only two
  // messages are expected.
  EXPECT_EQ(ierr, -3);
  EXPECT_EQ(take(), (Lines{"", "", "", " *** ERROR RETURN - H O B LIBRARY ROUTINE DMSOPN_32 **",
                           "     ILLEGAL PARAMETER(S) : NWIWA, NLA  =      30      10", "", "", "",
                           " *** ERROR RETURN - H O B LIBRARY ROUTINE DMSOPN_32 **",
                           "     ILLEGAL PARAMETER(S) : NWIWA, NLA  =      33     -11"}));
}

TEST_F(WorkArrayStore, OpenedLayout) {
  // With M = 11 and the extra tables the book-keeping takes 5 x 11 = 55 words. The tables start at
  // words 1, 12, 23, 34 and 45, and data starts at word 56.
  open(60, 11, 1);
  const std::int32_t m = 11;
  EXPECT_EQ(word(1), 2 * m);
  EXPECT_EQ(word(2), 5 * m);
  EXPECT_EQ(word(3), 0);
  EXPECT_EQ(word(4), kUnit);
  EXPECT_EQ(word(5), 0);
  // Entry j of table t lies at word (t - 6) x M + j. Table 6 holds lengths, table 7 words per
  // element and table 8 start words, so the tables are described in the same way as data arrays.
  for (int t = 6; t <= 10; ++t) {  // each table described as array t
    EXPECT_EQ(word(t), m);
    EXPECT_EQ(word(m + t), 1);
    EXPECT_EQ(DMSTAB(w(), 6, t), m);
    EXPECT_EQ(DMSTAB(w(), 7, t), 1);
    EXPECT_EQ(DMSTAB(w(), 8, t), (t - 6) * m + 1);
  }
  EXPECT_EQ(word(2 * m + 1), 5 * m + 1);
  EXPECT_EQ(word(2 * m + 2), 60);
  EXPECT_EQ(word(2 * m + 3), 5 * m + 1);
  EXPECT_EQ(word(2 * m + 5), 0);
  const std::int32_t starts[5] = {1, m + 1, 2 * m + 1, 3 * m + 1, 4 * m + 1};
  for (int t = 0; t < 5; ++t) EXPECT_EQ(word(2 * m + 6 + t), starts[t]);
  EXPECT_EQ(DMSINF(w(), 1), m);
  EXPECT_EQ(DMSINF(w(), 2), kUnit);
  EXPECT_EQ(DMSINF(w(), 3), 0);
  EXPECT_EQ(DMSINF(w(), 4), 5 * m + 1);
  EXPECT_EQ(DMSINF(w(), 5), 60);
  EXPECT_EQ(DMSINF(w(), 6), 5 * m + 1);
  EXPECT_EQ(DMSINF(w(), 7), 0);
  EXPECT_EQ(DMSINF(w(), 11), 0);
  // The mode's last digit is 1 for implicit numbering, 2 for explicit numbering and 3 for a store
  // without names; the extra tables add 10.
  EXPECT_EQ(DMSMOD(w()), 13);

  // Without the extra tables the book-keeping shrinks to 33 words, and the entries that would
  // describe tables 9 and 10 stay 0.
  open(60, 11);
  EXPECT_EQ(word(2), 3 * m);
  EXPECT_EQ(word(9), 0);
  EXPECT_EQ(word(2 * m + 9), 0);
  EXPECT_EQ(DMSMOD(w()), 3);
  EXPECT_EQ(DMSTAB(w(), 9, 11), 0);  // absent table reads as 0
  EXPECT_EQ(DMSIFA(w(), 11, 4), 0);
}

TEST_F(WorkArrayStore, SmallestStores) {
  // NLA = 11: array number 11 is the only one.
  open(100, 11);
  std::int32_t ierr = 0;
  DMSDEF(w(), 11, 1, 1, 0, ierr);
  EXPECT_EQ(ierr, 0);
  // Number 12 exceeds the slot count of 11, so the definition itself is refused.
  DMSDEF(w(), 12, 1, 1, 0, ierr);
  EXPECT_EQ(ierr, -1);
  take();

  // NWIWA = 3M+1: the first free word is the last word of the block.
  open(34, 11);
  EXPECT_EQ(DMSINF(w(), 4), 34);
  EXPECT_EQ(DMSINF(w(), 5), 34);
  ierr = 0;
  std::int32_t pos = 0;
  // Two words are asked for where only word 34 is left. The definition succeeds because lengths
  // are not checked against the space until the allocation.
  DMSDEF(w(), 11, 2, 1, 0, ierr);
  DMSALL(w(), 11, pos, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(DMSINF(w(), 4), 34);
}

TEST_F(WorkArrayStore, NegativeSlotCountKeepsTheDataArea) {
  open(60, -11, 0, 7);
  for (int k = 35; k <= 60; ++k) ASSERT_EQ(word(k), 7) << k;
  EXPECT_EQ(word(34), 0);  // the book-keeping and word B are cleared
  EXPECT_EQ(word(12), 0);
  EXPECT_EQ(DMSINF(w(), 3), 1);

  // The same fill with a positive slot count: now the data area is cleared too, and the switch
  // reads 0.
  open(60, 11, 0, 7);
  for (int k = 35; k <= 60; ++k) ASSERT_EQ(word(k), 0) << k;
  EXPECT_EQ(DMSINF(w(), 3), 0);
}

TEST_F(WorkArrayStore, EnablingNames) {
  open(200, 20);
  DMSANN(w(), 1, 0, 4);
  EXPECT_EQ(DMSERR(w()), 0);
  // Twenty slots put the tables in words 1 to 60, and the names take two words for each slot, 61
  // to 100. The place of the name block is kept in entry 5 of table 8, word 45.
  EXPECT_EQ(word(40 + 5), 61);  // NB = the first free word at the time
  EXPECT_EQ(DMSINF(w(), 4), 61 + 40);
  EXPECT_EQ(word(2), 60 + 40);
  EXPECT_EQ(DMSINF(w(), 7), 11);
  EXPECT_EQ(DMSINF(w(), 8), 0);
  EXPECT_EQ(DMSINF(w(), 9), 10);
  EXPECT_EQ(DMSMOD(w()), 1);

  open(200, 20, 1);
  DMSANN(w(), 0, 1, 4);
  EXPECT_EQ(DMSMOD(w()), 12);
  EXPECT_EQ(DMSINF(w(), 7), 0);
  EXPECT_EQ(DMSINF(w(), 8), 1);

  // With zero switch 1 the name block is cleared even over old data.
  open(200, -20, 0, 9);
  DMSANN(w(), 1, 0, 4);
  // The check starts at word 64 because the first three words of the name block hold settings,
  // such as the next implicit number in word 61, and are not expected to be 0.
  for (int k = 61 + 3; k < 61 + 40; ++k) ASSERT_EQ(word(k), 0) << k;
  EXPECT_TRUE(take().empty());
}

// ---- Definition and allocation --------------------------------------------

TEST_F(WorkArrayStore, AllocationAlignsToTheWordsPerElement) {
  open(200, 20);  // first free word 61
  std::int32_t ierr = 0, pos = 0;
  // The leading 1 is the number of words per element for every pair of array number and length
  // that follows; pairs with number 0 are skipped.
  DMSDF5(w(), 1, 11, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, ierr);
  DMSDEF(w(), 12, 3, 2, 0, ierr);
  DMSALL(w(), 11, pos, 0, ierr);  // word 61
  EXPECT_EQ(pos, 61);
  EXPECT_EQ(DMSINF(w(), 4), 62);
  DMSALL(w(), 12, pos, 0, ierr);  // word 62 skipped: starts at 63
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(DMSIFA(w(), 12, 3), 63);
  // The position is (63 + 1) / 2 = 32. Three elements of two words fill words 63 to 68, so the
  // first free word becomes 69, and query 6 gives the highest word used so far, 68.
  EXPECT_EQ(pos, 32);  // real item 32 covers words 63 and 64
  EXPECT_EQ(DMSINF(w(), 4), 69);
  EXPECT_EQ(DMSINF(w(), 6), 68);
  // Word 62 belongs to neither array.
  for (std::int32_t j : {11, 12}) {
    const std::int32_t s = DMSIFA(w(), j, 3);
    const std::int32_t end = s + DMSIFA(w(), j, 1) * DMSIFA(w(), j, 2);
    EXPECT_FALSE(s <= 62 && 62 < end) << j;
  }

  // The same rule with the first free word at 12: start 13, position 7.
  DMSPUT(w(), 8, 1, 12);  // entry 1 of table 3 is the first free word
  DMSDEF(w(), 13, 1, 2, 0, ierr);
  DMSALL(w(), 13, pos, 0, ierr);
  EXPECT_EQ(DMSIFA(w(), 13, 3), 13);
  EXPECT_EQ(pos, 7);
  EXPECT_EQ(DMSINF(w(), 4), 15);
  EXPECT_EQ(ierr, 0);
}

TEST_F(WorkArrayStore, ArrayOfLengthZeroOccupiesOneWord) {
  open(200, 20);
  std::int32_t ierr = 0, pos = 0;
  DMSDF5(w(), 1, 11, 0, 12, 1, 0, 0, 0, 0, 0, 0, 0, ierr);
  DMSAL5(w(), 11, 12, 0, 0, 0, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(DMSIFA(w(), 11, 3), 61);
  // Array 11 has length 0 but still takes word 61; otherwise both arrays would start at the same
  // word.
  EXPECT_EQ(DMSIFA(w(), 12, 3), 62);
  EXPECT_EQ(DMSINF(w(), 4), 63);
  DMSPOS(w(), 11, pos, 0, ierr);
  EXPECT_EQ(pos, 61);
}

TEST_F(WorkArrayStore, AllocationBeyondTheSizeChangesNothing) {
  open(100, 20);  // free words 61..100
  std::int32_t ierr = 0, pos = 5;
  DMSDEF(w(), 11, 20, 2, 7, ierr);
  DMSALL(w(), 11, pos, 7, ierr);
  EXPECT_EQ(ierr, 0);
  // The 20 elements of two words fit exactly, and the first free word moves to 101, one past the
  // block, which marks the store as full.
  EXPECT_EQ(pos, 31);  // words 61..100 exactly
  EXPECT_EQ(DMSINF(w(), 4), 101);
  DMSDEF(w(), 12, INT_MAX, 10, 7, ierr);  // far beyond: nothing wraps
  DMSALL(w(), 12, pos, 7, ierr);
  // INT_MAX x 10 does not fit in 32 bits, so the request has to be compared with the free space in
  // a wider type. The excess has eleven digits, too many for its field of seven, which is why the
  // message shows asterisks.
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(DMSIFA(w(), 12, 3), 0);
  EXPECT_EQ(DMSINF(w(), 4), 101);
  EXPECT_EQ(
      take(),
      (Lines{"", "", "", kErrorHead, "     Available primary (\"core\") storage (of     100 words)",
             "     exceeded (by******* words) for array number   12", label_line("     7")}));
}

TEST_F(WorkArrayStore, ImplicitNumberingAndRedefinition) {
  open_named(400, 30, 1);
  // Number 0 asks for the next free number, so the three names get 11, 12 and 13 in the order of
  // definition.
  for (const char* name : {"FIRST", "SECOND", "THIRD"}) DMSDFN(w(), name, 0, 4, 1, 2);
  EXPECT_EQ(DMSNUM(w(), "FIRST", 2), 11);
  EXPECT_EQ(DMSNUM(w(), "SECOND", 2), 12);
  EXPECT_EQ(DMSNUM(w(), "THIRD", 2), 13);
  EXPECT_EQ(DMSINF(w(), 7), 14);
  EXPECT_EQ(DMSINF(w(), 9), 13);
  EXPECT_EQ(DMSNUM(w(), "FOURTH", 2), 0);  // unknown: not an error
  EXPECT_EQ(DMSERR(w()), 0);
  DMSDFN(w(), "SECOND", 0, 4, 1, 2);
  EXPECT_EQ(DMSERR(w()), -1);
  // A refused definition does not use up a number, so the next one is still 14.
  EXPECT_EQ(DMSINF(w(), 7), 14);
  const Lines out = take();
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[5], "     The array name already exists (for array no.   12)");

  // A re-booking by number may change length and width while there is no storage.
  DMSDFN(w(), "SECOND", 12, 9, 2, 2);
  EXPECT_EQ(DMSIFN(w(), "SECOND", 1), 9);
  EXPECT_EQ(DMSIFN(w(), "SECOND", 2), 2);
  EXPECT_EQ(DMSERR(w()), -1);
}

TEST_F(WorkArrayStore, ExplicitNumbering) {
  open_named(400, 30, 0);
  DMSDFN(w(), "ALPHA", 25, 3, 1, 1);
  EXPECT_EQ(DMSNUM(w(), "ALPHA", 1), 25);
  EXPECT_EQ(DMSINF(w(), 9), 25);
  // The number, not the name, identifies the array here: number 25 is defined again under "BETA",
  // and "ALPHA" can no longer be found.
  DMSDFN(w(), "BETA", 25, 3, 1, 1);  // a new name replaces the old one
  EXPECT_EQ(DMSNUM(w(), "ALPHA", 1), 0);
  EXPECT_EQ(DMSNUM(w(), "BETA", 1), 25);
  // A number defined without a name can be named later and found.
  std::int32_t ierr = 0;
  DMSDEF(w(), 28, 1, 1, 1, ierr);
  DMSDFN(w(), "GAMMA", 28, 1, 1, 1);
  EXPECT_EQ(DMSNUM(w(), "GAMMA", 1), 28);
  EXPECT_EQ(DMSERR(w()), 0);
  std::string name;
  std::int32_t nchar = -1;
  DMSNAM(w(), 20, 1, name, nchar);  // never named
  EXPECT_EQ(name, "        ");
  EXPECT_EQ(nchar, 0);
}

TEST_F(WorkArrayStore, NamedPositionAllocatesOnce) {
  // Thirty slots take 90 words of tables and 60 of names, so data starts at word 151. "A" fills
  // 151 to 153, word 154 is skipped for alignment, and "R" starts at 155, which is position (151 +
  // 3) / 2 + 1 = 78.
  open_named(400, 30, 1);
  DMSDFN(w(), "A", 0, 3, 1, 1);
  DMSDFN(w(), "R", 0, 2, 2, 1);
  const std::int32_t f = DMSINF(w(), 4);  // 121, odd
  EXPECT_EQ(DMSPTN(w(), "A", 1), f);
  const std::int32_t pos = DMSPTN(w(), "R", 1);
  EXPECT_EQ(pos, (f + 3) / 2 + 1);  // word f+3 skipped, start f+4
  EXPECT_EQ(DMSPTN(w(), "R", 1), pos);
  // Both shortcuts return the position already assigned. DMSALL, by contrast, prints a warning
  // when it is asked again for an array that has storage.
  EXPECT_EQ(KP(w(), "R"), pos);
  EXPECT_EQ(DMSKPA(w(), 12), pos);
  EXPECT_TRUE(take().empty()) << "no warning on a second request";
  EXPECT_EQ(DMSERR(w()), 0);
}

TEST_F(WorkArrayStore, SilentQueries) {
  open_named(400, 30, 1);
  DMSDFN(w(), "A", 0, 3, 2, 1);
  // These queries answer -1 for names that are unknown, empty or too long and for numbers outside
  // 11 to 30, and count no error, whereas DMSNUM reports an overlong name.
  for (std::int32_t code : {1, 2, 3, 4, 5, 6, 0}) {
    EXPECT_EQ(DMSIFN(w(), "NONE", code), -1);
    EXPECT_EQ(DMSIFN(w(), "", code), -1);
    EXPECT_EQ(DMSIFN(w(), "TOOLONGNAME", code), -1);
    EXPECT_EQ(DMSIFA(w(), 10, code), -1);
    EXPECT_EQ(DMSIFA(w(), 31, code), -1);
  }
  EXPECT_EQ(DMSIFN(w(), "A", 1), 3);
  EXPECT_EQ(DMSIFN(w(), "A", 2), 2);
  // An array without storage has start word 0. An unknown query code also gives 0, as does a legal
  // number that was never defined, so 0 does not show whether the array exists.
  EXPECT_EQ(DMSIFN(w(), "A", 3), 0);
  EXPECT_EQ(DMSIFN(w(), "A", 4), 0);
  EXPECT_EQ(DMSIFN(w(), "A", 9), 0);
  EXPECT_EQ(DMSIFA(w(), 12, 2), 0);
  EXPECT_EQ(DMSERR(w()), 0);
  EXPECT_TRUE(take().empty());

  open(200, 20);  // without names every name is unknown
  EXPECT_EQ(DMSIFN(w(), "A", 1), -1);
  EXPECT_EQ(DMSERR(w()), 0);
}

// ---- Shrinking and releasing ----------------------------------------------

// Three arrays allocated in the order 11, 13, 12, with contents.
class WorkArrayStoreSliding : public WorkArrayStore {
 protected:
  // The allocation order differs from the number order, so a routine that slid arrays by number
  // instead of by start word would move 12 before 13 and be caught. A negative nla gives the same
  // layout with zero switch 1.
  void build(std::int32_t nla) {
    open(300, nla);  // first free word 61
    std::int32_t ierr = 0;
    DMSDEF(w(), 11, 5, 1, 1, ierr);  // words 61..65
    DMSDEF(w(), 13, 3, 2, 1, ierr);  // words 67..72 (66 skipped)
    DMSDEF(w(), 12, 4, 1, 1, ierr);  // words 73..76
    DMSAL5(w(), 11, 13, 12, 0, 0, 1, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(DMSIFA(w(), 13, 3), 67);
    ASSERT_EQ(DMSIFA(w(), 12, 3), 73);
    for (std::int32_t j : {11, 12, 13}) {
      const std::int32_t s = DMSIFA(w(), j, 3);
      const std::int32_t n = DMSIFA(w(), j, 1) * DMSIFA(w(), j, 2);
      // Every word gets a value of its own, such as 1203 for the last word of array 12, so a lost,
      // swapped or overwritten word can be traced to its array.
      for (std::int32_t k = 0; k < n; ++k) word(s + k) = 100 * j + k;
    }
    // Marks the alignment word, which belongs to no array, with a value that expect_contents never
    // accepts.
    word(66) = -1;
  }
  void expect_contents(std::int32_t j) {
    const std::int32_t s = DMSIFA(w(), j, 3);
    const std::int32_t n = DMSIFA(w(), j, 1) * DMSIFA(w(), j, 2);
    for (std::int32_t k = 0; k < n; ++k) EXPECT_EQ(word(s + k), 100 * j + k) << j << " " << k;
  }
  // Returns the position in elements, so array 13 with its two-word elements gives 31 for start
  // word 61.
  std::int32_t pos_of(std::int32_t j) {
    std::int32_t ierr = 0, pos = 0;
    DMSPOS(w(), j, pos, 1, ierr);
    return pos;
  }
};

TEST_F(WorkArrayStoreSliding, ReleaseOfTheLowestArrayMovesTheOthersDown) {
  build(20);
  std::int32_t ierr = 0;
  DMSREL(w(), 11, 1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(DMSIFA(w(), 11, 3), 0);
  EXPECT_EQ(DMSIFA(w(), 11, 1), 5);  // still defined with its length
  EXPECT_EQ(DMSIFA(w(), 11, 2), 1);
  EXPECT_EQ(DMSIFA(w(), 13, 3), 61);  // the lower start word moves first
  // Array 12 lands on words 67 to 70, which held array 13 until it moved to 61 to 66. Moving 12
  // first would destroy words of 13 that had not been copied yet.
  EXPECT_EQ(DMSIFA(w(), 12, 3), 67);
  EXPECT_EQ(pos_of(13), 31);
  EXPECT_EQ(pos_of(12), 67);
  expect_contents(13);
  expect_contents(12);
  EXPECT_EQ(DMSINF(w(), 4), 71);
  for (int k = 71; k <= 76; ++k) EXPECT_EQ(word(k), 0) << "freed tail cleared " << k;
  EXPECT_EQ(DMSINF(w(), 6), 76);  // the peak extent stays

  // Fresh storage at the top on the next request.
  std::int32_t pos = 0;
  DMSALL(w(), 11, pos, 1, ierr);
  EXPECT_EQ(pos, 71);
  EXPECT_EQ(DMSINF(w(), 4), 76);
  EXPECT_TRUE(take().empty());
}

TEST_F(WorkArrayStoreSliding, FreedWordsKeepTheirContentsWithZeroSwitchOne) {
  build(-20);
  std::int32_t ierr = 0;
  DMSREL(w(), 13, 1, ierr);
  EXPECT_EQ(ierr, 0);
  // The hole begins at word 67, where array 13 started, so array 12 moves there and the alignment
  // word 66 stays unused.
  EXPECT_EQ(DMSIFA(w(), 12, 3), 67);
  expect_contents(11);
  expect_contents(12);
  EXPECT_EQ(DMSINF(w(), 4), 71);
  // Word 71 still holds the fifth word of the released array 13, which no move has overwritten,
  // and word 76 the last word of array 12 from before its move.
  EXPECT_EQ(word(71), 1304);  // the old tail is left as it was
  EXPECT_EQ(word(76), 1203);
}

TEST_F(WorkArrayStoreSliding, Shrinking) {
  build(20);
  std::int32_t ierr = 0;
  // A copy of the whole block, tables included, so that the call with the same length is shown to
  // change nothing at all.
  const std::vector<std::int32_t> before = iwa;
  DMSSHR(w(), 13, 3, 1, ierr);  // the same length: nothing changes
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(iwa, before);
  DMSSHR(w(), 13, 4, 1, ierr);  // a greater length: error 27
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(DMSERR(w()), -1);
  EXPECT_EQ(DMSIFA(w(), 13, 1), 3);
  EXPECT_EQ(take(),
            (Lines{"", "", "", kErrorHead, "     Negative shrinking (i.e. expansion) attempted",
                   "     for array number   13", label_line("     1")}));

  // Shrinking the middle array by one real slides array 12 down two words.
  ierr = 0;
  DMSSHR(w(), 13, 2, 1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(DMSIFA(w(), 13, 1), 2);
  // Array 13 now ends at word 70. Two freed words keep the odd and even places in step, so array
  // 12 closes up without a gap.
  EXPECT_EQ(DMSIFA(w(), 12, 3), 71);
  expect_contents(11);
  expect_contents(12);
  expect_contents(13);
  EXPECT_EQ(DMSINF(w(), 4), 75);

  // Shrinking array 11 by one word: both arrays above move, each to a start
  // word that suits its own alignment.
  DMSSHR(w(), 11, 4, 1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(DMSIFA(w(), 11, 1), 4);
  // Array 11 ends at word 64, and 65 is odd, so array 13 can start right after it and the old gap
  // at word 66 disappears. Array 13 then ends at 68, which puts array 12 at 69.
  EXPECT_EQ(DMSIFA(w(), 13, 3), 65);
  EXPECT_EQ(DMSIFA(w(), 12, 3), 69);
  expect_contents(12);
  expect_contents(13);
  EXPECT_EQ(DMSINF(w(), 4), 73);

  // Shrinking the top array only moves the first free word.
  DMSSHR(w(), 12, 1, 1, ierr);
  EXPECT_EQ(DMSINF(w(), 4), 70);
  // Word 70 held the second word of array 12 and is cleared because the store was opened with zero
  // switch 0.
  EXPECT_EQ(word(70), 0);

  // Without storage only the length changes.
  DMSDEF(w(), 20, 9, 1, 1, ierr);
  DMSSHR(w(), 20, 2, 1, ierr);
  EXPECT_EQ(DMSIFA(w(), 20, 1), 2);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
}

TEST_F(WorkArrayStoreSliding, NothingMovesWhenTheAlignmentGapAbsorbsTheHole) {
  open(300, 20);
  std::int32_t ierr = 0;
  DMSDEF(w(), 11, 6, 1, 1, ierr);  // words 61..66
  DMSDEF(w(), 12, 2, 2, 1, ierr);  // words 67..70
  DMSAL5(w(), 11, 12, 0, 0, 0, 1, ierr);
  ASSERT_EQ(DMSIFA(w(), 12, 3), 67);
  DMSSHR(w(), 11, 5, 1, ierr);  // hole at 66: array 12 stays at 67
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(DMSIFA(w(), 11, 1), 5);
  EXPECT_EQ(DMSIFA(w(), 12, 3), 67);
  // As array 12 needs an odd start word, the nearest place after word 65 is still 67, so the free
  // word gains nothing from this shrink.
  EXPECT_EQ(DMSINF(w(), 4), 71);
}

TEST_F(WorkArrayStoreSliding, ByName) {
  open_named(400, 30, 1);
  DMSDFN(w(), "LOW", 0, 4, 1, 1);
  DMSDFN(w(), "HIGH", 0, 2, 2, 1);
  const std::int32_t low = DMSPTN(w(), "LOW", 1);
  const std::int32_t high = DMSPTN(w(), "HIGH", 1);
  // Two doubles from position p cover words 2p-1 to 2p+2, so these lines mark the first and last
  // word of "HIGH", 155 and 158.
  word(2 * high - 1) = 5;
  word(2 * high + 2) = 8;
  DMSSHN(w(), "LOW", 1, 1);
  const std::int32_t moved = DMSPTN(w(), "HIGH", 1);
  EXPECT_EQ(low, 151);
  EXPECT_EQ(high, 78);   // words 155..158
  EXPECT_EQ(moved, 77);  // words 153..156
  EXPECT_EQ(word(2 * moved - 1), 5);
  EXPECT_EQ(word(2 * moved + 2), 8);
  DMSRLN(w(), "HIGH", 1);
  EXPECT_EQ(DMSIFN(w(), "HIGH", 3), 0);
  // The free space starts again at 153, the start of the released "HIGH", and not at 152, the word
  // skipped for its alignment.
  EXPECT_EQ(DMSINF(w(), 4), 153);
  EXPECT_EQ(DMSERR(w()), 0);
}

// ---- Size update ----------------------------------------------------------

TEST_F(WorkArrayStore, SizeUpdate) {
  open(200, 20);
  std::int32_t ierr = 0, pos = 0;
  DMSDEF(w(), 11, 10, 1, 1, ierr);
  DMSALL(w(), 11, pos, 1, ierr);  // F = 71
  DMSUPD(w(), 70);                // F - 1: accepted
  EXPECT_EQ(DMSINF(w(), 5), 70);
  EXPECT_EQ(DMSINF(w(), 6), 70);
  EXPECT_EQ(DMSERR(w()), 0);
  EXPECT_TRUE(take().empty());
  DMSUPD(w(), 69);  // F - 2: refused
  EXPECT_EQ(DMSINF(w(), 5), 70);
  EXPECT_EQ(DMSERR(w()), -1);
  EXPECT_EQ(take(), (Lines{"", "  *** ERROR IN DMSUPD ***",
                           "    Attempt to update the size of the work array ",
                           "               to an illegal size                ",
                           "    Current size of work array :        70",
                           "    Suggested new size         :        69",
                           "    Used work space            :        70"}));
  // Going back up stays in bounds because the vector behind the store still has its 200 words.
  DMSUPD(w(), 200);
  EXPECT_EQ(DMSINF(w(), 5), 200);
}

TEST_F(WorkArrayStore, Settings) {
  open_named(200, 20, 1);
  // The value comes before the code. Code 1 sets the error status, 2 the print unit, 3 the zero
  // switch, 4 the highest word used and 5 case folding.
  DMSSET(w(), 0, 2);  // no print unit: errors are counted silently
  DMSDFN(w(), "TOO LONG NAME", 0, 1, 1, 1);
  EXPECT_EQ(DMSERR(w()), -1);
  EXPECT_TRUE(take().empty());
  DMSSET(w(), 0, 1);
  EXPECT_EQ(DMSERR(w()), 0);
  DMSSET(w(), 1, 3);
  EXPECT_EQ(DMSINF(w(), 3), 1);
  DMSSET(w(), 500, 4);
  EXPECT_EQ(DMSINF(w(), 6), 500);
  DMSSET(w(), 1, 5);
  EXPECT_EQ(DMSINF(w(), 8), 1);
  DMSSET(w(), 9, 77);  // unknown code: nothing
  EXPECT_EQ(DMSINF(w(), 2), 0);

  // Corrupt name block: mode 0 and an error.
  DMSSET(w(), kUnit, 2);
  // With 20 slots the name block starts at word 61. Data arrays are numbered from 11, so a next
  // number of 5 cannot be right, and merely asking for the mode counts an error.
  word(61) = 5;  // next implicit number 1..10
  EXPECT_EQ(DMSMOD(w()), 0);
  EXPECT_EQ(DMSERR(w()), -1);
  EXPECT_EQ(take(), (Lines{"", "", "", kErrorHead,
                           "     The DMS \"book-keeping-system\" (MCM) is corrupt"}));
}

TEST_F(WorkArrayStore, FiveAtATime) {
  open(400, 40);
  std::int32_t ierr = 0;
  DMSDF5(w(), 2, 11, 1, 12, 1, 13, 1, 14, 1, 0, 9, 2, ierr);
  DMSDF5(w(), 1, 20, 2, 21, 2, 22, 2, 0, 0, 0, 0, 2, ierr);
  EXPECT_EQ(ierr, 0);
  // The pair with number 0 is skipped together with its length of 9, so nothing is defined after
  // array 14.
  EXPECT_EQ(DMSIFA(w(), 15, 2), 0);
  DMSAL5(w(), -12, 0, -14, 20, -22, 2, ierr);  // 12; 13..14; 20; 21..22
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(DMSIFA(w(), 11, 3), 0);
  for (std::int32_t j : {12, 13, 14, 20, 21, 22}) EXPECT_GT(DMSIFA(w(), j, 3), 0) << j;
  std::int32_t p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 99;
  DMSPS5(w(), 12, p1, 14, p2, 20, p3, 11, p4, 0, p5, 2, ierr);
  // Forty slots put the first free word at 121. Arrays 12, 13 and 14 hold one double each at
  // positions 61, 62 and 63, and array 20 follows at word 127 = 2 x 63 + 1. The request for number
  // 0 leaves its result at 99.
  EXPECT_EQ(p1, 121 / 2 + 1);
  EXPECT_EQ(p2, p1 + 2);
  EXPECT_EQ(p3, 2 * p2 + 1);
  EXPECT_EQ(p4, 0);  // array 11 has no storage
  EXPECT_EQ(p5, 99);
  EXPECT_EQ(ierr, -1);
  take();

  // A range stops at the first failing allocation.
  open(400, 40);
  ierr = 0;
  DMSAL5(w(), 30, -35, 0, 0, 0, 2, ierr);
  EXPECT_EQ(ierr, -1);
  const Lines out = take();
  // Seven lines are a single message, so the undefined arrays 31 to 35 were not tried after array
  // 30 had failed.
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[5], "     an undefined array  (no.   30 )");
}

// ---- Every message --------------------------------------------------------

struct MessageCase {
  std::string what;
  // The vector is passed next to the fixture because iwa is protected, and the lambdas could not
  // reach it through a base class reference.
  std::function<void(WorkArrayStore&, std::vector<std::int32_t>&)> trigger;  // fills the store
  Lines lines;
  std::int32_t status_change;  // of the error status
};

class WorkArrayStoreMessages : public WorkArrayStore {
 public:
  void run(const MessageCase& c) {
    SCOPED_TRACE(c.what);
    // Opening again for each case resets the status to 0, so the status read at the end is the
    // change made by the trigger alone, and no case depends on the one before it.
    open_named(400, 30, 1);
    take();
    c.trigger(*this, iwa);
    EXPECT_EQ(take(), c.lines);
    EXPECT_EQ(DMSERR(w()), c.status_change);
  }
};

Lines error(std::initializer_list<std::string> body, const std::string& label) {
  Lines out = {"", "", "", kErrorHead};
  out.insert(out.end(), body.begin(), body.end());
  // An empty label leaves the label line out, as for label 0 in the numbered messages and for the
  // message of DMSANN called out of order.
  if (!label.empty()) out.push_back(label_line(label));
  return out;
}

TEST_F(WorkArrayStoreMessages, NameLevel) {
  // Opens the same 400 words again with explicit numbering, which run() does not offer. The cases
  // capture this lambda by reference, so they must be run before the test function returns, as the
  // loop at its end does.
  auto explicit_store = [](WorkArrayStore&, std::vector<std::int32_t>& v) {
    std::int32_t ierr = 0;
    DMSOPN_32(v.data(), 400, 30, 0, 71, ierr);
    DMSANN(v.data(), 0, 0, 1);
  };
  const std::vector<MessageCase> cases = {
      {"11", [](WorkArrayStore&, auto& v) { DMSNUM(v.data(), "ABCDEFGHI", 5); },
       [] {
         // The array name is printed after the label line, so it has to be appended once error()
         // has built the rest.
         Lines l = error({"     Array name  ABCDEFGHI  is too long"}, "     5");
         l.push_back("     Occured for array  ABCDEFGHI");
         return l;
       }(),
       -1},
      {"12", [](WorkArrayStore&, auto& v) { DMSNUM(v.data(), "AB CD", -12); },
       [] {
         Lines l = error({"     Illegal character encountered in array name  AB CD"}, "   -12");
         l.push_back("     Occured for array  AB CD");
         return l;
       }(),
       -1},
      {"13",
       [](WorkArrayStore&, auto& v) {
         // The third pair of digits is 02, which stands for code 32, a blank. Packing never
         // produces it, because blanks are refused in names, so unpacking treats it as corrupt
         // data.
         DMSSTN(v.data(), 11, 35360200, 0);
         std::string name;
         std::int32_t n = 0;
         DMSNAM(v.data(), 11, 13, name, n);
       },
       error({"     Illegal \"character number\" ( =        32 ) encountered",
              "     during conversion from numbers to name - corrupt data?"},
             "    13"),
       -1},
      {"14", [](WorkArrayStore&, auto& v) { DMSANN(v.data(), 1, 0, 14); },
       error({"     Subroutine DMSANN is called out of order",
              "     (or the DMS \"book-keeping-system\" is corrupt)"},
             ""),
       -1},
      {"15",
       [](WorkArrayStore&, auto& v) {
         std::int32_t ierr = 0;
         DMSOPN_32(v.data(), 100, 30, 0, 71, ierr);  // NB = 91, block to 150
         DMSANN(v.data(), 1, 0, 15);
       },
       error({"     The DMS \"book-keeping-system\" exceeds available",
              "     storage space in work array by     50 words"},
             "    15"),
       -1},
      {"16",
       [&](WorkArrayStore& s, auto& v) {
         explicit_store(s, v);
         DMSDFN(v.data(), "XYZ", 0, 1, 1, 16);
       },
       error({"     Array  XYZ  cannot be defined/redefined",
              "     Implicit numbering is requested, but not specified"},
             "    16"),
       -1},
      {"17",
       [](WorkArrayStore&, auto& v) {
         DMSDFN(v.data(), "XYZ", 0, 1, 1, 17);
         DMSDFN(v.data(), "XYZ", 0, 1, 1, 17);
       },
       error({"     Array  XYZ  cannot be defined/redefined",
              "     The array name already exists (for array no.   11)"},
             "    17"),
       -1},
      {"18",
       [](WorkArrayStore&, auto& v) {
         std::int32_t ierr = 0;
         // Eleven slots leave 11 as the only number for data, so the first name takes it and the
         // second finds none left.
         DMSOPN_32(v.data(), 400, 11, 0, 71, ierr);
         DMSANN(v.data(), 1, 0, 18);
         DMSDFN(v.data(), "ONE", 0, 1, 1, 18);
         DMSDFN(v.data(), "TWO", 0, 1, 1, 18);
       },
       error({"     Array  TWO  cannot be defined/redefined",
              "     Maximum number of data arrays ( =  11 ) has alreadybeen defined"},
             "    18"),
       -1},
      {"19", [](WorkArrayStore&, auto& v) { DMSDFN(v.data(), "XYZ", 12, 1, 1, 19); },
       error({"     Array  XYZ  cannot be defined/redefined",
              "     Explicit numbering is requested, but not specified"},
             "    19"),
       -1},
      {"20",
       [&](WorkArrayStore& s, auto& v) {
         explicit_store(s, v);
         // Puts -1 into the table of words per element for array 12, a count no definition would
         // store, so that the next definition finds the tables corrupt.
         DMSPUT(v.data(), 7, 12, -1);
         DMSDFN(v.data(), "XYZ", 12, 1, 1, 20);
       },
       error({"     Array  XYZ  cannot be defined/redefined",
              "     The DMS \"book-keeping-system\" is corrupt"},
             "    20"),
       -1},
      {"21", [](WorkArrayStore&, auto& v) { DMSDFN(v.data(), "XYZ", 31, 1, 1, 21); },
       error({"     Array  XYZ  cannot be defined/redefined",
              "     Illegal array number ( =   31 ) requested"},
             "    21"),
       -1},
      {"22", [](WorkArrayStore&, auto& v) { DMSRLN(v.data(), "NOSUCH", 22); },
       error(
           {"     Storage allocation/release attempted for a non-", "     existing array (NOSUCH)"},
           "    22"),
       -1},
      {"23",
       [](WorkArrayStore&, auto& v) {
         std::string name;
         std::int32_t n = 0;
         DMSNAM(v.data(), 10, 23, name, n);
       },
       error({"     Name requested for an illegal array number (=   10)"}, "    23"), -1},
      {"24", [](WorkArrayStore&, auto& v) { DMSPTN(v.data(), "NOSUCH", 24); },
       error({"     Pointer requested for an undefined array (NOSUCH)"}, "    24"), -1},
      {"25",
       [](WorkArrayStore&, auto& v) {
         DMSDFN(v.data(), "REAL", 0, 1, 2, 25);
         DMSPUT(v.data(), 8, 11, 200);  // even start word for two-word elements
         DMSPTN(v.data(), "REAL", 25);
       },
       error({"     Inconsistent (corrupt) DMS-info for array REAL"}, "    25"), -1},
      {"51", [](WorkArrayStore&, auto& v) { DMSENM(v.data(), 51, 5, "SOME"); },
       Lines{"     Occured for array  SOME"}, 0},
      {"shrink by an unknown name",
       [](WorkArrayStore&, auto& v) { DMSSHN(v.data(), "NOSUCH", 0, 9); },
       error(
           {"     Storage allocation/release attempted for a non-", "     existing array (NOSUCH)"},
           "     9"),
       -1},
      {"failing allocation by name",
       [](WorkArrayStore&, auto& v) {
         // Data starts at word 151, so 1000 words would end at word 1150, which is 750 beyond the
         // 400 available.
         DMSDFN(v.data(), "BIG", 0, 1000, 1, 3);
         DMSPTN(v.data(), "BIG", 3);
       },
       [] {
         Lines l = error({"     Available primary (\"core\") storage (of     400 words)",
                          "     exceeded (by    750 words) for array number   11"},
                         "     3");
         l.push_back("     Occured for array  BIG");
         return l;
       }(),
       -1},
  };
  for (const MessageCase& c : cases) run(c);
}

TEST_F(WorkArrayStoreMessages, NumberedArrays) {
  auto num = [](auto f) {
    // Gives each trigger an ierr of its own and drops it afterwards; run() judges the outcome by
    // the status in the block. The wrapped lambda is copied, so the temporary passed in need not
    // outlive the call.
    return [f](WorkArrayStore&, std::vector<std::int32_t>& v) {
      std::int32_t ierr = 0;
      f(v.data(), ierr);
    };
  };
  const std::vector<MessageCase> cases = {
      {"1", num([](std::int32_t* a, std::int32_t& e) {
         std::int32_t pos = 0;
         DMSDEF(a, 11, 1, 1, 1, e);
         DMSALL(a, 11, pos, 1, e);
         // The second request is only a warning: it has its own heading, and the status stays 0.
         DMSALL(a, 11, pos, 1, e);
       }),
       Lines{"", "", "", kWarnHead, "     Primary storage requested for an array (no.   11 )",
             "     already occupying storage  -  old storage used", label_line("     1")},
       0},
      {"11", num([](std::int32_t* a, std::int32_t& e) { DMSDEF(a, 5, 1, 1, 11, e); }),
       error({"     Illegal data array number ( =     5 ) specified"}, "    11"), -1},
      {"12", num([](std::int32_t* a, std::int32_t& e) { DMSDEF(a, 11, 1, 11, 12, e); }),
       error({"     Illegal number of words per element ( =  11 )",
              "     specified for array number   11"},
             "    12"),
       -1},
      {"13", num([](std::int32_t* a, std::int32_t& e) {
         std::int32_t pos = 0;
         DMSDEF(a, 11, 1, 2, 13, e);
         // An array of two-word elements must start at an odd word, so 200 cannot have come from
         // an allocation.
         DMSPUT(a, 8, 11, 200);
         DMSPOS(a, 11, pos, 13, e);
       }),
       error({"     The DMS \"book-keeping-system\" (MCM) is corrupt"}, "    13"), -1},
      {"14", num([](std::int32_t* a, std::int32_t& e) {
         std::int32_t pos = 0;
         // 150 elements of two words from word 151 would end at word 450, which is 50 too many.
         DMSDEF(a, 11, 150, 2, 14, e);
         DMSALL(a, 11, pos, 14, e);
       }),
       error({"     Available primary (\"core\") storage (of     400 words)",
              "     exceeded (by     50 words) for array number   11"},
             "    14"),
       -1},
      {"15", num([](std::int32_t* a, std::int32_t& e) {
         DMSDEF(a, 14, 1, 1, 15, e);
         DMSAL5(a, 14, -13, 0, 0, 0, 15, e);  // a range 15..13
       }),
       error({"     Implicit data array specification is incorrect"}, "    15"), -1},
      {"16", num([](std::int32_t* a, std::int32_t& e) {
         std::int32_t pos = 0;
         DMSDEF(a, 11, 1, 1, 16, e);
         DMSPOS(a, 11, pos, 16, e);
       }),
       error({"     Primary storage address requested for",
              "     an array ( no.   11 ) having no storage"},
             "    16"),
       -1},
      {"24", num([](std::int32_t* a, std::int32_t& e) {
         std::int32_t pos = 0;
         DMSALL(a, 20, pos, 24, e);
       }),
       error({"     Primary storage allocation attempted for",
              "     an undefined array  (no.   20 )"},
             "    24"),
       -1},
      {"25", num([](std::int32_t* a, std::int32_t& e) {
         std::int32_t pos = 0;
         DMSPOS(a, 20, pos, 25, e);
       }),
       error({"     Primary storage address requested for", "     an undefined array  (no.   20 )"},
             "    25"),
       -1},
      {"26", num([](std::int32_t* a, std::int32_t& e) { DMSDEF(a, 11, -1, 1, 26, e); }),
       error({"     Negative dimension specified for array number   11"}, "    26"), -1},
      {"27", num([](std::int32_t* a, std::int32_t& e) {
         DMSDEF(a, 11, 1, 1, 27, e);
         // The length may not grow even though array 11 has no storage yet; a new definition is
         // the way to a longer array at that stage.
         DMSSHR(a, 11, 2, 27, e);
       }),
       error({"     Negative shrinking (i.e. expansion) attempted", "     for array number   11"},
             "    27"),
       -1},
      {"30", num([](std::int32_t* a, std::int32_t& e) {
         std::int32_t pos = 0;
         DMSDEF(a, 11, 1, 1, 30, e);
         DMSALL(a, 11, pos, 30, e);
         // Once storage is assigned the length can no longer be defined anew, unlike the array
         // without storage that is redefined in the numbering test.
         DMSDEF(a, 11, 2, 1, 30, e);
       }),
       error({"     Attempt to redefine an array ( no.   11 ) for which",
              "     primary storage is already reserved"},
             "    30"),
       -1},
      {"label 0 prints no label line",
       num([](std::int32_t* a, std::int32_t& e) { DMSDEF(a, 40, 1, 1, 0, e); }),
       error({"     Illegal data array number ( =    40 ) specified"}, ""), -1},
  };
  for (const MessageCase& c : cases) run(c);
}

TEST_F(WorkArrayStoreMessages, PrintersCalledDirectly) {
  open(400, 30);
  take();
  // The numbered printer only prints, so the routine that detects the error has to count it. The
  // second call has label 0 and therefore no label line.
  DMSEAR(w(), 15, 3);
  DMSEAR(w(), 1, 0, 12);
  EXPECT_EQ(DMSERR(w()), 0) << "the numbered printer counts nothing itself";
  Lines expected = error({"     Implicit data array specification is incorrect"}, "     3");
  for (const std::string& line :
       {std::string(), std::string(), std::string(), kWarnHead,
        std::string("     Primary storage requested for an array (no.   12 )"),
        std::string("     already occupying storage  -  old storage used")})
    expected.push_back(line);
  EXPECT_EQ(take(), expected);
  DMSENM(w(), 20, 7, "NAME");
  // The printer for named arrays does count its message, except for code 51, which merely adds the
  // array name to an earlier one.
  EXPECT_EQ(DMSERR(w()), -1);
  DMSENM(w(), 51, 7, "NAME");
  EXPECT_EQ(DMSERR(w()), -1);
  take();
}

// ---- Ending the run -------------------------------------------------------

TEST_F(WorkArrayStore, KpEndsTheRunOnFailure) {
  // EXPECT_EXIT runs its block in a child process, so ending the run there leaves this test alive.
  // The path contains the process id and is fixed beforehand, so that both processes use the same
  // file, and unit 72 keeps it apart from the fixture's output.
  const std::string out = temp_path("kp");
  std::filesystem::remove(out);
  EXPECT_EXIT(
      {
        std::vector<std::int32_t> v(400, 0);
        std::int32_t ierr = 0;
        unit_open(72, OpenSpec{out, OpenStatus::New});
        DMSOPN_32(v.data(), 400, 30, 0, 72, ierr);
        DMSANN(v.data(), 1, 0, 1);
        KP(v.data(), "NOSUCH");
      },
      ::testing::ExitedWithCode(kStoreStopCode), "");
  // KP passes label 0, and here it is printed, unlike in the numbered messages. The file is read
  // after the child has ended, so the lines must have reached the disk before the exit.
  Lines expected = {"",
                    "",
                    "",
                    kErrorHead,
                    "     Pointer requested for an undefined array (NOSUCH)",
                    label_line("     0"),
                    "",
                    "",
                    "",
                    " *** EXECUTION TERMINATED  (by DMS-function KP)"};
  EXPECT_EQ(read_lines(out), expected);
  std::filesystem::remove(out);
}

TEST_F(WorkArrayStore, DmskpaEndsTheRunOnFailure) {
  const std::string out = temp_path("kpa");
  std::filesystem::remove(out);
  EXPECT_EXIT(
      {
        std::vector<std::int32_t> v(400, 0);
        std::int32_t ierr = 0;
        unit_open(72, OpenSpec{out, OpenStatus::New});
        DMSOPN_32(v.data(), 400, 30, 0, 72, ierr);
        DMSKPA(v.data(), 20);
      },
      ::testing::ExitedWithCode(kStoreStopCode), "");
  // Array 20 was never defined, so the allocation behind DMSKPA fails under the routine's own
  // label 999. The closing text differs from that of KP: one blank line comes before it, and no
  // routine is named.
  Lines expected = {"",
                    "",
                    "",
                    kErrorHead,
                    "     Primary storage allocation attempted for",
                    "     an undefined array  (no.   20 )",
                    label_line("   999"),
                    "",
                    " *** EXECUTION TERMINATED"};
  EXPECT_EQ(read_lines(out), expected);
  std::filesystem::remove(out);
}

TEST_F(WorkArrayStore, KpWithoutPrintUnitEndsSilently) {
  // The name contains a blank and is illegal. With print unit 0 there is no text to compare, so
  // the exit code is the only sign of the failure.
  EXPECT_EXIT(
      {
        std::vector<std::int32_t> v(400, 0);
        std::int32_t ierr = 0;
        DMSOPN_32(v.data(), 400, 30, 0, 0, ierr);
        DMSANN(v.data(), 1, 0, 1);
        KP(v.data(), "BAD NAME");
      },
      ::testing::ExitedWithCode(kStoreStopCode), "");
}

}  // namespace
}  // namespace zanto
